// Recording services for tests: every call lands in one ServiceLog with its arguments as
// text, and the answers come from the RecordingServices fields.
#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "rt/runtime.h"
#include "rt/services.h"

namespace rt {

// Each fake service built by make() holds the same RecordingState, so all calls land in one log in
// the order they were made. Calls are logged before they answer or throw, which leaves failed
// attempts visible too. Configurable answers are looked up at the time of the call, so changing a
// RecordingServices field after make() still takes effect. The services may outlive that object,
// because its destructor leaves the final answers in the shared state.
std::vector<ServiceCall> ServiceLog::of(const std::string& service) const {
    std::vector<ServiceCall> out;
    for (const auto& c : calls_)
        if (c.service == service) out.push_back(c);
    return out;
}

size_t ServiceLog::count(const std::string& service, const std::string& call) const {
    return static_cast<size_t>(std::count_if(
        calls_.begin(), calls_.end(), [&](const ServiceCall& c) { return c.service == service && c.call == call; }));
}

// Shared by every service one make() built: the log, and where the answers come from (the
// live RecordingServices while it exists, else the values it had last).
struct RecordingState {
    std::shared_ptr<ServiceLog> log;
    // Not owning: the destructor of the object it points at must reset it, or answers() would read
    // a dead object.
    const RecordingServices* live = nullptr;
    RecordingServices last;  // unlinked copy: its own destructor leaves this state alone

    const RecordingServices& answers() const { return live ? *live : last; }
    // Can be const because the entry goes into the log behind the pointer; this also lets const
    // queries such as RecordingNative::supported() record themselves.
    void add(std::string service, std::string call, std::vector<std::string> args = {}) const {
        log->add({std::move(service), std::move(call), std::move(args)});
    }
};

RecordingServices::~RecordingServices() {
    // Only the object the state points at may hand over its answers; any other holder of the state
    // leaves it untouched.
    if (link.state && link.state->live == this) {
        // Copied field by field, so log and link in the stored copy stay as they are. A new answer
        // field must be added here too, or services that outlive this object would answer with its
        // default.
        link.state->last.ratingFromAppStore = ratingFromAppStore;
        link.state->last.ratingAppId = ratingAppId;
        link.state->last.ratingThrows = ratingThrows;
        link.state->last.nativeThrows = nativeThrows;
        link.state->last.ratingSupported = ratingSupported;
        link.state->last.mailSupported = mailSupported;
        link.state->live = nullptr;
    }
}

namespace {

using State = std::shared_ptr<RecordingState>;

bool isWebAddress(const std::string& url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

std::string sizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

class RecordingBrowser : public Browser {
public:
    explicit RecordingBrowser(State s) : s_(std::move(s)) {}
    bool open(const std::string& url) override {
        s_->add("browser", "open", {url});
        // Nothing is opened. The result tells only whether the address has a web prefix, and a
        // refused address is in the log as well.
        return isWebAddress(url);
    }

private:
    State s_;
};

class RecordingApp : public AppControl {
public:
    explicit RecordingApp(State s) : s_(std::move(s)) {}
    void exit() override {
        s_->add("app", "exit");
        // Asks the newest live runtime to quit rather than ending the process; with no runtime
        // alive the call is only logged.
        if (Runtime* rt = Runtime::current()) rt->requestQuit();
    }
    void keepAwake(bool on) override { s_->add("app", "keepAwake", {on ? "1" : "0"}); }

private:
    State s_;
};

class RecordingNative : public NativeCore {
public:
    explicit RecordingNative(State s) : s_(std::move(s)) {}
    bool supported() const override {
        s_->add("native", "supported");
        return true;
    }
    void init() override {
        s_->add("native", "init");
        if (s_->answers().nativeThrows) throw std::runtime_error("native core failed to start");
    }

private:
    State s_;
};

class RecordingRating : public RatingService {
public:
    explicit RecordingRating(State s) : s_(std::move(s)) {}
    bool installedFromAppStore() override {
        s_->add("rating", "installedFromAppStore");
        return s_->answers().ratingFromAppStore;
    }
    // The id is only logged: applicationId() goes on answering with the ratingAppId field,
    // whatever was set here.
    void setApplicationId(const std::string& id) override { s_->add("rating", "setApplicationId", {id}); }
    std::string applicationId() override {
        s_->add("rating", "applicationId");
        return s_->answers().ratingAppId;
    }
    void setLaunchesUntilPrompt(int n) override { s_->add("rating", "setLaunchesUntilPrompt", {std::to_string(n)}); }
    void setDaysUntilReminder(int days) override { s_->add("rating", "setDaysUntilReminder", {std::to_string(days)}); }
    void recordLaunch() override {
        s_->add("rating", "recordLaunch");
        if (s_->answers().ratingThrows) throw std::runtime_error("rating service failed");
    }
    bool supported() override {
        s_->add("rating", "supported");
        return s_->answers().ratingSupported;
    }
    void showRateDialog() override { s_->add("rating", "showRateDialog"); }

private:
    State s_;
};

class RecordingShare : public ShareSheet {
public:
    explicit RecordingShare(State s) : s_(std::move(s)) {}
    bool share(const std::string& text, const BitmapPtr& image, const std::string& link) override {
        // Always three arguments, so their positions are fixed: a 640 by 480 image is logged as
        // "640x480", a null one as "none".
        s_->add("share", "share", {text, image ? sizeText(image->width, image->height) : "none", link});
        return true;
    }

private:
    State s_;
};

class RecordingMail : public MailComposer {
public:
    explicit RecordingMail(State s) : s_(std::move(s)) {}
    bool supported() override {
        s_->add("mail", "supported");
        return s_->answers().mailSupported;
    }
    // Reports success whatever mailSupported says; a caller has to ask supported() itself.
    bool compose(const std::string& subject, const std::string& body, const std::vector<std::string>& to) override {
        std::string joined;
        // Recipients become one argument: "a" and "b" give "a,b", and an empty list gives an empty
        // string.
        for (const auto& address : to) joined += (joined.empty() ? "" : ",") + address;
        s_->add("mail", "compose", {subject, body, joined});
        return true;
    }

private:
    State s_;
};

class RecordingTrace : public Trace {
public:
    explicit RecordingTrace(State s) : s_(std::move(s)) {}
    void line(const std::string& text) override { s_->add("trace", "line", {text}); }

private:
    State s_;
};

// Draws nothing: the bitmap is the white background a real snapshot starts from.
class RecordingSnapshotter : public Snapshotter {
public:
    explicit RecordingSnapshotter(State s) : s_(std::move(s)) {}
    BitmapPtr snapshot(DisplayObject&, int width, int height) override {
        // Logs the size as requested, before negative values are raised to 0: a request for -5 by
        // 10 is logged as "-5x10" and returns a bitmap 0 wide and 10 high, with no pixels.
        s_->add("snapshot", "snapshot", {sizeText(width, height)});
        auto bmp = std::make_shared<Bitmap>();
        bmp->width = std::max(0, width);
        bmp->height = std::max(0, height);
        // The cast comes before the multiplication, so the pixel count is computed in size_t and
        // not in int.
        bmp->pixels.assign(static_cast<size_t>(bmp->width) * bmp->height, 0xFFFFFFFFu);
        return bmp;
    }

private:
    State s_;
};

}  // namespace

Services RecordingServices::make() {
    if (!log) log = std::make_shared<ServiceLog>();
    // The state is made once and keeps the log it got then. Later calls return new service objects
    // on that same state, so their calls join the earlier ones.
    if (!link.state) {
        link.state = std::make_shared<RecordingState>();
        link.state->log = log;
        // Stores this object's address, which is why the destructor has to unlink it.
        link.state->live = this;
    }
    const State& s = link.state;
    Services out;
    out.browser = std::make_shared<RecordingBrowser>(s);
    out.app = std::make_shared<RecordingApp>(s);
    out.native = std::make_shared<RecordingNative>(s);
    out.rating = std::make_shared<RecordingRating>(s);
    out.share = std::make_shared<RecordingShare>(s);
    out.mail = std::make_shared<RecordingMail>(s);
    out.trace = std::make_shared<RecordingTrace>(s);
    out.snapshot = std::make_shared<RecordingSnapshotter>(s);
    return out;
}

}  // namespace rt
