#pragma once
// A headless stage on the virtual clock, with recording audio, services and stores, and
// helpers to drive it like a user: tap, press, drag, type, advance time, inspect.
#include <functional>
#include <memory>
#include <string>

#include "rt/rt.h"

namespace rt::testing {

struct HarnessOptions {
    // Each member has its own initialiser, so designated initialisers may name only some.
    std::string libraryPath{};  // loaded when no library is given
    std::shared_ptr<Library> library{};
    std::function<void(ClassRegistry&)> registerClasses{};
    std::shared_ptr<MemoryStoreProvider> stores{};  // share one between harnesses to model a restart
    std::string platform = "Android";
};

class Harness {
public:
    explicit Harness(HarnessOptions options);
    ~Harness();

    Runtime& rt() { return *rt_; }
    Stage& stage() { return rt_->stage(); }
    RecordingAudio& audio() { return *audio_; }
    ServiceLog& services() { return *recording_.log; }
    RecordingServices& recording() { return recording_; }
    MemoryStoreProvider& stores() { return *stores_; }
    std::shared_ptr<MemoryStoreProvider> storesPtr() { return stores_; }

    // Starts the document linked to `linkage` and runs its first frame.
    DisplayObject* start(const std::string& linkage);

    // Finds an object by dotted instance path from the stage's document ("mcCon.clip.btn7");
    // a leading "stage." starts at the stage itself. Null when any step is missing.
    DisplayObject* find(const std::string& path) const;
    template <class T>
    T* findAs(const std::string& path) const {
        return dynamic_cast<T*>(find(path));
    }
    // Like find, but fails the current test with the path when it is missing.
    DisplayObject& get(const std::string& path) const;

    // Where a finger aims for an object: the stage point at the centre of what it shows
    // (for a button, the box of its hit state).
    Point centreOf(const DisplayObject& o) const;
    // What takes a finger at the centre of `o` when `o` does not: the covering object, or the
    // stage when nothing does. Null when the hit lands on `o` or inside it.
    DisplayObject* coverOf(const DisplayObject& o) const;
    // The dotted instance path of an object from the document ("stage." when it lies outside
    // the document); an unnamed step shows as its child index, "#2".
    std::string pathOf(const DisplayObject& o) const;

    // Point-based steps: for a test that means a point other than an object's centre.
    void press(Point p);
    void move(Point p);
    void release(Point p);
    void tap(Point p);  // press and release at the point
    // Steps by path aim at the object's centre and nothing else, as a finger does. When another
    // object takes the hit there (or the object is hidden), the step still lands at the centre
    // but fails the test naming what covers it, and returns false. False too when the path is
    // missing (without a failure: a test may ask whether something is there).
    bool tap(const std::string& path);
    bool pressOn(const std::string& path);
    bool moveOnto(const std::string& path);
    bool releaseOn(const std::string& path);
    void drag(Point from, Point to, int steps = 5);
    void typeText(const std::string& utf8);  // into the focused field
    void key(uint32_t charCode, uint32_t keyCode = 0);

    void advanceMs(double ms) { rt_->advance(ms); }
    void advanceFrames(int n) { rt_->advanceFrames(n); }

    // One line per object: indentation, class, instance name, frame, visibility and alpha.
    std::string dumpTree(const DisplayObject* from = nullptr, int maxDepth = 4) const;

private:
    // The object at `path` and its centre in `at`; fails the test when something covers it,
    // and says so in `clear`.
    DisplayObject* aim(const std::string& path, Point& at, bool& clear);

    std::shared_ptr<MemoryStoreProvider> stores_;
    std::shared_ptr<RecordingAudio> audio_;
    RecordingServices recording_;
    std::unique_ptr<Runtime> rt_;
};

}  // namespace rt::testing
