#pragma once
// The platform services on a Linux desktop.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/services.h"
#include "rt/store.h"

namespace backends {

// Whether `url` is an http or https address without control characters: the only kind the
// browser service hands to the desktop.
bool isWebAddress(const std::string& url);
// RFC 3986 percent-encoding of every byte but the unreserved ones (and those in `keep`).
std::string percentEncode(const std::string& s, const std::string& keep = "");
// mailto:a@b,c@d?subject=...&body=...
std::string mailtoAddress(const std::string& subject, const std::string& body, const std::vector<std::string>& to);

class DesktopBrowser : public rt::Browser {
public:
    explicit DesktopBrowser(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
    bool open(const std::string& url) override;

private:
    std::string opener_;
};

class DesktopAppControl : public rt::AppControl {
public:
    explicit DesktopAppControl(std::function<void()> onExit) : onExit_(std::move(onExit)) {}
    void exit() override {
        if (onExit_) onExit_();
    }
    void keepAwake(bool on) override;

private:
    std::function<void()> onExit_;
};

class NoNativeCore : public rt::NativeCore {
public:
    bool supported() const override { return false; }
    void init() override {}
};

// No store to rate in on the desktop; launches are still counted in the "rating" store.
class DesktopRating : public rt::RatingService {
public:
    explicit DesktopRating(std::shared_ptr<rt::StoreProvider> stores) : stores_(std::move(stores)) {}
    bool installedFromAppStore() override { return false; }
    void setApplicationId(const std::string& id) override { appId_ = id; }
    std::string applicationId() override { return appId_; }
    void setLaunchesUntilPrompt(int n) override { launchesUntilPrompt_ = n; }
    void setDaysUntilReminder(int days) override { daysUntilReminder_ = days; }
    void recordLaunch() override;
    bool supported() override { return false; }
    void showRateDialog() override {}
    int launches() const;

private:
    std::shared_ptr<rt::StoreProvider> stores_;
    std::string appId_;
    int launchesUntilPrompt_ = 0, daysUntilReminder_ = 0;
};

// Share text and link go to the clipboard; the image is saved as a PNG in the pictures folder.
class DesktopShare : public rt::ShareSheet {
public:
    explicit DesktopShare(std::string dataDir) : dataDir_(std::move(dataDir)) {}
    bool share(const std::string& text, const rt::BitmapPtr& image, const std::string& link) override;
    // $XDG_PICTURES_DIR, else ~/Pictures when it exists, else the data folder.
    std::string pictureDir() const;
    const std::string& lastSaved() const { return lastSaved_; }

private:
    std::string dataDir_;
    std::string lastSaved_;
};

class DesktopMail : public rt::MailComposer {
public:
    explicit DesktopMail(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
    bool supported() override { return true; }
    bool compose(const std::string& subject, const std::string& body, const std::vector<std::string>& to) override;

private:
    std::string opener_;
};

class StderrTrace : public rt::Trace {
public:
    void line(const std::string& text) override;
};

struct DesktopServiceOptions {
    std::shared_ptr<rt::StoreProvider> stores;  // for the rating service's launch count
    std::string dataDir;                        // where shared pictures go without a pictures folder
    std::function<void()> onExit;               // what the exit service does
    std::string platform = "Android";
};
rt::Services makeDesktopServices(const DesktopServiceOptions& options);

}  // namespace backends
