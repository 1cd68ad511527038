#include "app/utils/rate_application.h"

#include <exception>

#include "app/shell/constants.h"
#include "rt/runtime.h"

namespace app {

RateApplication::RateApplication() : APPID(Constants::APPID), ANDROID_ID(Constants::ANDROID_ID) {
    // One guard around every step: a failing step ends the set-up there, start-up goes on.
    try {
        auto rating = rt::current().services().rating;
        if (!rating) return;
        rating->setApplicationId(rating->installedFromAppStore() ? APPID : ANDROID_ID);
        // The service's identifier report: here it answers at once, "" when it knows none.
        const std::string reported = rating->applicationId();
        if (!reported.empty()) applicationId_retrievedHandler(reported);
        rating->setLaunchesUntilPrompt(5);
        rating->setDaysUntilReminder(7);
        rating->recordLaunch();
    } catch (const std::exception& e) {
        rt::current().trace(std::string("ERROR 2::") + e.what());
    }
}

void RateApplication::showRateUs() {
    try {
        auto rating = rt::current().services().rating;
        if (rating && rating->supported()) rating->showRateDialog();
    } catch (const std::exception& e) {
        rt::current().trace(std::string("ERROR showRateUs::") + e.what());
    } catch (...) {
        rt::current().trace("ERROR showRateUs::");
    }
}

void RateApplication::applicationId_retrievedHandler(const std::string& id) {
    rt::current().trace(id);
    if (auto rating = rt::current().services().rating) rating->setApplicationId(id);
}

}  // namespace app
