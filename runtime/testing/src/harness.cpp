// The headless test harness: a runtime on the virtual clock driven like a user.
#include "rt/testing/harness.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace rt::testing {

namespace {
// The demangler allocates its result with malloc, hence the free, which does nothing for null.
// When demangling fails the raw type name is used.
std::string className(const DisplayObject& o) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(o).name();
    std::free(name);
    return out;
}

// A library passed in wins over a path. With neither, a library without symbols lets the harness
// still build a runtime.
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
    // The audio is made before the runtime, so its clock looks rt_ up at each call and reads 0
    // until the runtime exists.
    audio_ = std::make_shared<RecordingAudio>([this] { return rt_ ? rt_->now() : 0.0; });
    auto library = libraryOf(options);
    // Classes are registered in the library before the runtime is built on it.
    if (options.registerClasses) options.registerClasses(library->classes());
    RuntimeConfig config;
    config.library = library;
    config.audio = audio_;
    config.stores = stores_;
    config.services = recording_.make();
    // Set after make(), whose result would otherwise overwrite it.
    config.services.platform = options.platform;
    rt_ = std::make_unique<Runtime>(std::move(config));
}

// Members are destroyed in reverse order of declaration, so the runtime goes before the stores,
// audio and services it was given.
Harness::~Harness() = default;

DisplayObject* Harness::start(const std::string& linkage) {
    DisplayObject* doc = rt_->startDocument(linkage);
    rt_->advanceFrames(1);
    return doc;
}

DisplayObject* Harness::find(const std::string& path) const {
    if (path == "stage") return &rt_->stage();
    // "stage.mcCon" looks for "mcCon" from the stage; 6 is the length of "stage.".
    if (path.rfind("stage.", 0) == 0) return rt_->stage().find(path.substr(6));
    // The cast also gives null when no document has been started, so a lookup before start() finds
    // nothing instead of crashing.
    auto* doc = dynamic_cast<Container*>(rt_->document());
    if (!doc) return nullptr;
    return doc->find(path);
}

// A reference cannot express a missing object, so after recording the failure this throws, which
// also ends the test body at that point. The message comes from walking the path again one step at
// a time: if "mcCon.clip" exists without a "btn7", it says that "document.mcCon.clip" has no such
// child and lists the children that are there.
DisplayObject& Harness::get(const std::string& path) const {
    if (DisplayObject* o = find(path)) return *o;
    // Name the first missing step and what was there instead.
    std::string rest = path;
    const Container* at = dynamic_cast<Container*>(rt_->document());
    std::string walked = "document";
    if (rest.rfind("stage.", 0) == 0) {
        at = &rt_->stage();
        walked = "stage";
        rest = rest.substr(6);
    }
    std::ostringstream msg;
    msg << "no object at \"" << path << "\"";
    while (at) {
        size_t dot = rest.find('.');
        // On the last step dot is npos, and substr then takes all that remains.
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

namespace {
// The box of what an object shows, in its own coordinates: hidden children and masks left out,
// and a button by its hit state.
Rect shownBounds(const DisplayObject& o) {
    // The hit state's bounds are in its own coordinates, so its matrix brings them into the
    // button's.
    if (auto* b = dynamic_cast<const Button*>(&o); b && b->hitState()) {
        const DisplayObject* hit = b->hitState();
        return hit->localMatrix().applyRect(hit->localBounds());
    }
    auto* c = dynamic_cast<const Container*>(&o);
    if (!c) return o.localBounds();
    Rect r;
    // Each child's box is measured in the child's coordinates and mapped into this container's
    // before it joins the union.
    for (auto& child : c->children()) {
        if (!child->visible() || child->isMaskOfSomething()) continue;
        Rect b = shownBounds(*child);
        if (!b.empty()) r = r.united(child->localMatrix().applyRect(b));
    }
    return r;
}
}  // namespace

// The box is mapped to the stage first and halved there: x 10 and width 40 aim at x 30.
Point Harness::centreOf(const DisplayObject& o) const {
    Rect r = o.globalMatrix().applyRect(shownBounds(o));
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// The hit is compared with o by walking up from what was hit, so a hit on a descendant of o counts
// as a hit on o. No hit at all is reported as the stage, which keeps null free to mean that
// nothing is in the way.
DisplayObject* Harness::coverOf(const DisplayObject& o) const {
    Point centre = centreOf(o);
    DisplayObject* t = rt_->stage().hitTarget(centre);
    if (!t) t = &rt_->stage();
    for (DisplayObject* a = t; a; a = a->parent())
        if (a == &o) return nullptr;
    // A shape or picture is never a target itself: its hit goes to a container holding it.
    if (!o.interactive() && o.hitsArea(centre, o.globalMatrix()))
        for (DisplayObject* a = o.parent(); a; a = a->parent())
            if (a == t) return nullptr;
    return t;
}

// Built from the object outwards, each parent put in front: an unnamed third child of "mcCon"
// comes out as "mcCon.#2". Where the walk stops decides the prefix.
std::string Harness::pathOf(const DisplayObject& o) const {
    if (&o == &rt_->stage()) return "stage";
    const DisplayObject* doc = rt_->document();
    std::string path;
    const DisplayObject* at = &o;
    for (; at && at != doc && at != &rt_->stage(); at = at->parent()) {
        std::string step = at->name();
        if (step.empty() && at->parent()) step = "#" + std::to_string(at->parent()->getChildIndex(at));
        path = path.empty() ? step : step + "." + path;
    }
    if (at == doc) return path.empty() ? "document" : path;
    if (at == &rt_->stage()) return "stage." + path;
    return "(off the stage) " + path;
}

namespace {
std::string describe(const Harness& h, const DisplayObject& o) {
    std::string out = "\"" + h.pathOf(o) + "\" (" + className(o);
    if (auto* t = dynamic_cast<const TextField*>(&o)) out += " \"" + t->text() + "\"";
    return out + ")";
}
// The object's own flag is not enough, since a hidden ancestor hides all that is below it.
bool shownOnStage(const DisplayObject& o) {
    for (const DisplayObject* a = &o; a; a = a->parent())
        if (!a->visible()) return false;
    return o.onStage();
}
}  // namespace

// Null means the path was not found; at and clear are then left as they were, so callers start
// clear as false. A covered object is still returned, with a non-fatal failure, so that the
// caller's step goes ahead at the centre.
DisplayObject* Harness::aim(const std::string& path, Point& at, bool& clear) {
    DisplayObject* o = find(path);
    if (!o) return nullptr;
    at = centreOf(*o);
    DisplayObject* cover = coverOf(*o);
    clear = cover == nullptr;
    if (cover) {
        std::ostringstream msg;
        msg << "\"" << path << "\" does not take a finger at its centre (" << at.x << ", " << at.y << "): ";
        // Asked first, because for a hidden object the hit lands on whatever else is there, and
        // naming that as the cover would mislead.
        if (!shownOnStage(*o))
            msg << "it is hidden or off the stage";
        else if (cover == &rt_->stage())
            msg << "nothing there takes input";
        else
            msg << "it is covered by " << describe(*this, *cover);
        ADD_FAILURE() << msg.str();
    }
    return o;
}

void Harness::press(Point p) { rt_->pointerDown(p); }
void Harness::move(Point p) { rt_->pointerMove(p); }
void Harness::release(Point p) { rt_->pointerUp(p); }

void Harness::tap(Point p) {
    press(p);
    release(p);
}

bool Harness::tap(const std::string& path) {
    Point at;
    bool clear = false;
    if (!aim(path, at, clear)) return false;
    tap(at);
    // clear was judged before the tap, so whatever the tap changes on the stage does not alter the
    // answer.
    return clear;
}

// The finger stays down afterwards, until a release is sent.
bool Harness::pressOn(const std::string& path) {
    Point at;
    bool clear = false;
    if (!aim(path, at, clear)) return false;
    press(at);
    return clear;
}

bool Harness::moveOnto(const std::string& path) {
    Point at;
    bool clear = false;
    if (!aim(path, at, clear)) return false;
    move(at);
    return clear;
}

bool Harness::releaseOn(const std::string& path) {
    Point at;
    bool clear = false;
    if (!aim(path, at, clear)) return false;
    release(at);
    return clear;
}

// Time advances before each move, so the moves carry distinct times. With the default 5 steps, a
// drag from x 0 to x 100 moves to 20, 40, 60, 80 and 100, 10 ms apart, and releases at once after
// the last. A step count below one is raised to one, which also keeps the division below valid.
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
    // Held in a std::function captured by reference, so that the lambda can call itself for the
    // children.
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
        // Tested after the object's line is written, so maxDepth 0 still prints the root and 4
        // prints up to five levels.
        if (depth >= maxDepth) return;
        if (auto* c = dynamic_cast<const Container*>(&o))
            for (auto& ch : c->children()) walk(*ch, depth + 1);
    };
    walk(from ? *from : static_cast<const DisplayObject&>(rt_->stage()), 0);
    return out.str();
}

}  // namespace rt::testing
