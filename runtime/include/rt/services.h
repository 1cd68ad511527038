#pragma once
// Platform services behind interfaces; each has a desktop implementation (backends/) and a
// recording one here for tests.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/bitmap.h"

namespace rt {

class Browser {
public:
    virtual ~Browser() = default;
    // Opens an http or https address; false for any other address or on failure.
    virtual bool open(const std::string& url) = 0;
};

class AppControl {
public:
    virtual ~AppControl() = default;
    virtual void exit() = 0;
    virtual void keepAwake(bool on) = 0;
};

class NativeCore {
public:
    virtual ~NativeCore() = default;
    virtual bool supported() const = 0;
    virtual void init() = 0;  // may throw; callers ignore failures
};

// The store's rating prompt.
class RatingService {
public:
    virtual ~RatingService() = default;
    virtual bool installedFromAppStore() = 0;
    virtual void setApplicationId(const std::string& id) = 0;
    virtual std::string applicationId() = 0;  // "" when unknown
    virtual void setLaunchesUntilPrompt(int n) = 0;
    virtual void setDaysUntilReminder(int days) = 0;
    virtual void recordLaunch() = 0;
    virtual bool supported() = 0;
    virtual void showRateDialog() = 0;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual bool share(const std::string& text, const BitmapPtr& image, const std::string& link) = 0;
};

class MailComposer {
public:
    virtual ~MailComposer() = default;
    virtual bool supported() = 0;
    virtual bool compose(const std::string& subject, const std::string& body, const std::vector<std::string>& to) = 0;
};

class Trace {
public:
    virtual ~Trace() = default;
    virtual void line(const std::string& text) = 0;
};

// Draws the tree into a bitmap (the renderer provides it).
class Snapshotter {
public:
    virtual ~Snapshotter() = default;
    // Fills a width × height bitmap with opaque white and draws `root` into it at best quality.
    virtual BitmapPtr snapshot(class DisplayObject& root, int width, int height) = 0;
};

struct Services {
    std::shared_ptr<Browser> browser;
    std::shared_ptr<AppControl> app;
    std::shared_ptr<NativeCore> native;
    std::shared_ptr<RatingService> rating;
    std::shared_ptr<ShareSheet> share;
    std::shared_ptr<MailComposer> mail;
    std::shared_ptr<Trace> trace;
    std::shared_ptr<Snapshotter> snapshot;
    std::string platform = "Android";  // "Android" or "iOS"
};

// --- recording implementations for tests ---

struct ServiceCall {
    std::string service;  // "browser", "app", "native", "rating", "share", "mail", "trace", "snapshot"
    std::string call;     // e.g. "open", "exit", "keepAwake", "recordLaunch"
    std::vector<std::string> args;
};

class ServiceLog {
public:
    void add(ServiceCall c) { calls_.push_back(std::move(c)); }
    const std::vector<ServiceCall>& calls() const { return calls_; }
    std::vector<ServiceCall> of(const std::string& service) const;
    size_t count(const std::string& service, const std::string& call) const;
    void clear() { calls_.clear(); }

private:
    std::vector<ServiceCall> calls_;
};

struct RecordingState;

// Every service recording into one log. `rating` answers from the fields below.
struct RecordingServices {
    std::shared_ptr<ServiceLog> log = std::make_shared<ServiceLog>();
    bool ratingFromAppStore = false;
    std::string ratingAppId;    // what applicationId() reports
    bool ratingThrows = false;  // recordLaunch throws, to test error handling
    bool nativeThrows = false;
    bool ratingSupported = true;  // what rating->supported() reports
    bool mailSupported = true;    // what mail->supported() reports
    // Builds the Services that log here. They read the fields above at each call while this
    // object lives (a test may change them after make()); once it is gone they keep the last
    // values. A copy starts unlinked.
    Services make();
    ~RecordingServices();

    struct Link {
        std::shared_ptr<RecordingState> state;
        Link() = default;
        Link(const Link&) {}
        Link& operator=(const Link&) { return *this; }
    } link;
};

}  // namespace rt
