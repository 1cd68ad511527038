// Strict lookups: a child the content must have and does not is named in the trace, so a
// renamed instance shows up as one line instead of silently turning a feature off.
#include "rt/clip.h"
#include "rt/runtime.h"

namespace rt {

namespace {
// How an object shows in a path: its instance name, else its symbol's name in angle brackets.
std::string stepName(const DisplayObject& o) {
    if (!o.name().empty()) return o.name();
    if (auto* clip = dynamic_cast<const Clip*>(&o); clip && clip->symbol()) return "<" + clip->symbol()->name + ">";
    return "<unnamed>";
}

// The dotted path of `o` from the top of its tree (the stage itself is left out).
std::string pathOf(const DisplayObject& o) {
    std::string path;
    for (const DisplayObject* at = &o; at && !dynamic_cast<const Stage*>(at); at = at->parent())
        path = path.empty() ? stepName(*at) : stepName(*at) + "." + path;
    return path;
}

void traceLine(const DisplayObject& from, const std::string& line) {
    if (Runtime* rt = from.runtime()) rt->trace(line);
}
}  // namespace

DisplayObject* Container::require(const std::string& path) const {
    if (DisplayObject* found = find(path)) return found;
    // Name the first step that is missing, so that a long path says where it broke.
    const Container* at = this;
    std::string reached;
    size_t start = 0;
    for (;;) {
        size_t dot = path.find('.', start);
        std::string step = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        DisplayObject* next = at ? at->getChildByName(step) : nullptr;
        if (!next) break;
        reached += (reached.empty() ? "" : ".") + step;
        if (dot == std::string::npos) break;
        at = dynamic_cast<const Container*>(next);
        start = dot + 1;
    }
    std::string base = pathOf(*this);
    std::string full = base.empty() ? path : base + "." + path;
    std::string line = "missing child: " + full;
    if (!reached.empty()) line += " (found as far as " + (base.empty() ? reached : base + "." + reached) + ")";
    traceLine(*this, line);
    return nullptr;
}

void Container::traceWrongKind(const std::string& path) const {
    std::string base = pathOf(*this);
    traceLine(*this, "child of the wrong kind: " + (base.empty() ? path : base + "." + path));
}

}  // namespace rt
