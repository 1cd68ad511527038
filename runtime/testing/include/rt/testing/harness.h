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
    std::string libraryPath{};                          // loaded when no library is given
    std::shared_ptr<Library> library{};
    std::function<void(ClassRegistry&)> registerClasses{};
    std::shared_ptr<MemoryStoreProvider> stores{};      // share one between harnesses to model a restart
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
    T* findAs(const std::string& path) const { return dynamic_cast<T*>(find(path)); }
    // Like find, but fails the current test with the path when it is missing.
    DisplayObject& get(const std::string& path) const;

    // Stage point at the centre of an object's visible hit area.
    Point centreOf(const DisplayObject& o) const;

    void press(Point p);
    void move(Point p);
    void release(Point p);
    void tap(Point p);                       // press and release at the point
    bool tap(const std::string& path);       // at the object's centre; false if not found
    // Press, move and release at the centre of an object found by its path; false if not found.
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
    std::shared_ptr<MemoryStoreProvider> stores_;
    std::shared_ptr<RecordingAudio> audio_;
    RecordingServices recording_;
    std::unique_ptr<Runtime> rt_;
};

}  // namespace rt::testing
