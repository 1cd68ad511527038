#pragma once
// The store-rating set-up: made once at every start-up; its constructor registers the app
// with the store's rating service and records one launch. It also shows the rating dialog
// on request.
#include <string>

namespace app {

class RateApplication {
public:
    RateApplication();

    const std::string APPID;
    const std::string ANDROID_ID;

    // The rating button of the about screen: asks for the store's rating dialog now, whatever
    // the launch count, where the service is supported; errors go to the trace.
    static void showRateUs();

    // The rating service reported the app's identifier: it replaces the one set before.
    static void applicationId_retrievedHandler(const std::string& id);
};

}  // namespace app
