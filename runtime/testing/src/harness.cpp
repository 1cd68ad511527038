// The headless test harness: a runtime on the virtual clock driven like a user.
#include "rt/testing/harness.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace rt::testing {

namespace {
std::string className(const DisplayObject& o) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(o).name();
    std::free(name);
    return out;
}

std::shared_ptr<Library> libraryOf(const HarnessOptions& o) {
    if (o.library) return o.library;
    if (!o.libraryPath.empty()) return Library::load(o.libraryPath);
    return Library::parse(R"({"format":"tovrika-library","version":1,"symbols":[]})", "empty", "");
}

// Milliseconds between the moves of a drag, so that scrollers see a real speed.
constexpr double kDragStepMs = 10;
}  // namespace

Harness::Harness(HarnessOptions options) {
    stores_ = options.stores ? options.stores : std::make_shared<MemoryStoreProvider>();
    audio_ = std::make_shared<RecordingAudio>([this] { return rt_ ? rt_->now() : 0.0; });
    auto library = libraryOf(options);
    if (options.registerClasses) options.registerClasses(library->classes());
    RuntimeConfig config;
    config.library = library;
    config.audio = audio_;
    config.stores = stores_;
    config.services = recording_.make();
    config.services.platform = options.platform;
    rt_ = std::make_unique<Runtime>(std::move(config));
}

Harness::~Harness() = default;

DisplayObject* Harness::start(const std::string& linkage) {
    DisplayObject* doc = rt_->startDocument(linkage);
    rt_->advanceFrames(1);
    return doc;
}

DisplayObject* Harness::find(const std::string& path) const {
    if (path == "stage") return &rt_->stage();
    if (path.rfind("stage.", 0) == 0) return rt_->stage().find(path.substr(6));
    auto* doc = dynamic_cast<Container*>(rt_->document());
    if (!doc) return nullptr;
    return doc->find(path);
}

DisplayObject& Harness::get(const std::string& path) const {
    if (DisplayObject* o = find(path)) return *o;
    // Name the first missing step and what was there instead.
    std::string rest = path;
    const Container* at = dynamic_cast<Container*>(rt_->document());
    std::string walked = "document";
    if (rest.rfind("stage.", 0) == 0) { at = &rt_->stage(); walked = "stage"; rest = rest.substr(6); }
    std::ostringstream msg;
    msg << "no object at \"" << path << "\"";
    while (at) {
        size_t dot = rest.find('.');
        std::string step = rest.substr(0, dot);
        DisplayObject* next = at->getChildByName(step);
        if (!next) {
            msg << ": \"" << walked << "\" has no child \"" << step << "\" (children:";
            for (auto& c : at->children()) msg << " " << (c->name().empty() ? "<unnamed>" : c->name());
            msg << ")";
            break;
        }
        if (dot == std::string::npos) break;
        walked += "." + step;
        rest = rest.substr(dot + 1);
        at = dynamic_cast<Container*>(next);
        if (!at) msg << ": \"" << walked << "\" is not a container";
    }
    ADD_FAILURE() << msg.str();
    throw std::runtime_error(msg.str());
}

Point Harness::centreOf(const DisplayObject& o) const {
    Rect r;
    if (auto* b = dynamic_cast<const Button*>(&o); b && b->hitState()) {
        DisplayObject* hit = b->hitState();
        r = (b->globalMatrix() * hit->localMatrix()).applyRect(hit->localBounds());
    } else {
        r = o.boundsIn(nullptr);
    }
    Point centre{r.x + r.w / 2, r.y + r.h / 2};
    // The centre may fall in a hole or under another object: look for a point of the box
    // where the object (or something inside it) really takes the input.
    auto lands = [&](Point p) {
        DisplayObject* t = rt_->stage().hitTarget(p);
        for (; t; t = t->parent())
            if (t == &o) return true;
        return false;
    };
    if (lands(centre)) return centre;
    for (int i = 1; i < 10; ++i)
        for (int j = 1; j < 10; ++j) {
            Point p{r.x + r.w * i / 10, r.y + r.h * j / 10};
            if (lands(p)) return p;
        }
    return centre;
}

void Harness::press(Point p) { rt_->pointerDown(p); }
void Harness::move(Point p) { rt_->pointerMove(p); }
void Harness::release(Point p) { rt_->pointerUp(p); }

void Harness::tap(Point p) {
    press(p);
    release(p);
}

bool Harness::tap(const std::string& path) {
    DisplayObject* o = find(path);
    if (!o) return false;
    tap(centreOf(*o));
    return true;
}

bool Harness::pressOn(const std::string& path) {
    DisplayObject* o = find(path);
    if (o) press(centreOf(*o));
    return o != nullptr;
}

bool Harness::moveOnto(const std::string& path) {
    DisplayObject* o = find(path);
    if (o) move(centreOf(*o));
    return o != nullptr;
}

bool Harness::releaseOn(const std::string& path) {
    DisplayObject* o = find(path);
    if (o) release(centreOf(*o));
    return o != nullptr;
}

void Harness::drag(Point from, Point to, int steps) {
    press(from);
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        rt_->advance(kDragStepMs);
        double f = double(i) / steps;
        move({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    }
    release(to);
}

void Harness::typeText(const std::string& utf8) { rt_->textInput(utf8); }
void Harness::key(uint32_t charCode, uint32_t keyCode) { rt_->keyDown(charCode, keyCode); }

std::string Harness::dumpTree(const DisplayObject* from, int maxDepth) const {
    std::ostringstream out;
    std::function<void(const DisplayObject&, int)> walk = [&](const DisplayObject& o, int depth) {
        out << std::string(depth * 2, ' ') << className(o);
        if (!o.name().empty()) out << " \"" << o.name() << "\"";
        if (auto* c = dynamic_cast<const Clip*>(&o)) {
            out << " frame " << c->currentFrame() << "/" << c->totalFrames();
            if (!c->currentLabel().empty()) out << " [" << c->currentLabel() << "]";
            if (!c->isPlaying()) out << " stopped";
        }
        if (auto* t = dynamic_cast<const TextField*>(&o)) out << " text \"" << t->text() << "\"";
        if (!o.visible()) out << " hidden";
        if (o.alpha() != 1) out << " alpha " << o.alpha();
        out << "\n";
        if (depth >= maxDepth) return;
        if (auto* c = dynamic_cast<const Container*>(&o))
            for (auto& ch : c->children()) walk(*ch, depth + 1);
    };
    walk(from ? *from : static_cast<const DisplayObject&>(rt_->stage()), 0);
    return out.str();
}

}  // namespace rt::testing
