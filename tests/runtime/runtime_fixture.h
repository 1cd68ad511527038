#pragma once
// Small helpers shared by the runtime tests: libraries written inline and a log of events.
#include <string>
#include <vector>

#include "rt/testing/harness.h"

namespace rt::test {

// Parses a library whose "symbols" (and optional "sounds") are given as JSON text.
inline std::shared_ptr<Library> library(const std::string& symbols, const std::string& sounds = "[]") {
    return Library::parse(
        R"({"format":"tovrika-library","version":1,"symbols":)" + symbols + R"(,"sounds":)" + sounds + "}", "test.json",
        "/assets");
}

using Log = std::vector<std::string>;

// A clip class that logs every frame script it runs as "<symbol>:<frame>".
class LoggingClip : public Clip {
public:
    LoggingClip(const SymbolInit& init, Log& log) : Clip(init), log_(log) {
        std::string name = symbol() ? symbol()->name : "code";
        for (int f = 1; f <= totalFrames(); ++f)
            addFrameScript(f, [this, name, f] { log_.push_back(name + ":" + std::to_string(f)); });
    }

private:
    Log& log_;
};

// Registers LoggingClip under every given linkage name.
inline void registerLogging(ClassRegistry& classes, Log& log, std::initializer_list<const char*> names) {
    for (const char* n : names)
        classes.add(n, [&log](const SymbolInit& i) { return std::make_shared<LoggingClip>(i, log); });
}

}  // namespace rt::test
