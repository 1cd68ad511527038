/*
 * Builds the app's settings strings from a few file-local values and keeps three of them
 * switchable between Android and iOS. The constructor overwrites those three on iOS, and
 * restoreCompiledValues copies the file-local values back. Strings here are initialised from top
 * to bottom, so one that is composed from another has to stand below it.
 */
#include "app/shell/constants.h"

#include "rt/runtime.h"

namespace app {

namespace {
// Placeholder settings of the build: store identifiers, store pages and the maker's pages.
// None of them is a secret; a release build puts the real ones here.
const std::string kAndroidStore = "https://play.google.com";
const std::string kAndroidId = "org.example.tovrika.part1";
// Feeds both APPID and the iOS store link, so the two stay in step.
const std::string kAppId = "1000000001";
const std::string kAndroidAppUrl = kAndroidStore + "/store/apps/details?id=" + kAndroidId;
const std::string kAndroidMoreApps = kAndroidStore + "/store/apps/developer?id=Example+Kids+Apps";
const std::string kStoreName = "tovrika_part1";
}  // namespace

const std::string Constants::strAppName = "Tovrika Part 1";
const std::string Constants::APPID = kAppId;
const std::string Constants::ANDROID_ID = kAndroidId;
const std::string Constants::strApplicationURL_IOS = "https://apps.apple.com/app/id" + kAppId;
const std::string Constants::strMoreApps_IOS = "https://apps.apple.com/developer/id1000000000";
const std::string Constants::YOUTUBE_URL =
    "https://www.youtube.com/channel/EXAMPLE_CHANNEL?view_as=subscriber&sub_confirmation=1";
const std::string Constants::FB_APPS_URL = "https://www.facebook.com/example.kids.apps";
const std::string Constants::FB_APPS_URL_IOS = "https://m.facebook.com/example.kids.apps";
const std::string Constants::SHARED_OBJ_NAME_IOS = kStoreName;
const std::string Constants::strDescription =
    "Tovrika Part 1 ia an app to Learn URDU language from start. Get it at " + kAndroidAppUrl;

std::string Constants::strApplicationURL = kAndroidAppUrl;
std::string Constants::strMoreApps = kAndroidMoreApps;
std::string Constants::SHARED_OBJ_NAME = kStoreName;

// Has to reset each member that the constructor changes, or an iOS value would carry over into the
// next document.
void Constants::restoreCompiledValues() {
    strApplicationURL = kAndroidAppUrl;
    strMoreApps = kAndroidMoreApps;
    SHARED_OBJ_NAME = kStoreName;
}

// The object itself holds nothing; its effect is on the static members. It reads the platform from
// the current runtime, so one must exist by then.
Constants::Constants() {
    if (rt::current().services().platform != "iOS") return;
    SHARED_OBJ_NAME = SHARED_OBJ_NAME_IOS;
    strMoreApps = strMoreApps_IOS;
    strApplicationURL = strApplicationURL_IOS;
}

}  // namespace app
