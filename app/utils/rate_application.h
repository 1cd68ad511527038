#pragma once
// The store-rating set-up: made once at every start-up; its constructor registers the app
// with the store's rating service and records one launch.
#include <string>

namespace app {

class RateApplication {
public:
    RateApplication();

    const std::string APPID;
    const std::string ANDROID_ID;

    // The rating service reported the app's identifier: it replaces the one set before.
    static void applicationId_retrievedHandler(const std::string& id);
};

}  // namespace app
