#pragma once
// The app's compiled-in configuration. The only change at run time is the iOS swap made by
// the constructor, which the document runs once at start-up.
#include <string>

#include "rt/stage_size.h"

namespace app {

class Constants {
public:
    // The iOS swap: on iOS the store name, the more-apps link and the app's store link take
    // their iOS values. Elsewhere nothing changes.
    Constants();

    // Puts back the values as compiled (before any swap); the document calls it when a new
    // document starts, so that one process can run many documents.
    static void restoreCompiledValues();

    static inline const std::string GO_TO_CREDITS = "GO_TO_CREDITS";
    static constexpr int STAGE_WIDTH = static_cast<int>(rt::STAGE_WIDTH);
    static constexpr int STAGE_HEIGHT = static_cast<int>(rt::STAGE_HEIGHT);
    // What the page container shows of a page, between the bars.
    static constexpr int PAGE_VIEW_HEIGHT = 1100;
    // The letters of the alphabet (the signs that follow them in the book are no letters).
    static constexpr int LETTERS = 37;

    static const std::string strAppName;
    static const std::string APPID;
    static const std::string ANDROID_ID;
    static const std::string strApplicationURL_IOS;
    static const std::string strMoreApps_IOS;
    static const std::string YOUTUBE_URL;
    static const std::string FB_APPS_URL;
    static const std::string FB_APPS_URL_IOS;
    static const std::string SHARED_OBJ_NAME_IOS;
    // Composed once from the Android store link; the iOS swap does not compose it again.
    static const std::string strDescription;

    // Platform-dependent: the Android values until the swap.
    static std::string strApplicationURL;
    static std::string strMoreApps;
    static std::string SHARED_OBJ_NAME;
};

}  // namespace app
