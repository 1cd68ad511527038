// Timelines: frames, labels, frame scripts, children placed by frames and frame sounds.
#include "rt/clip.h"

#include <algorithm>
#include <utility>

#include "rt/runtime.h"

namespace rt {

namespace {
// Lets labels() return a reference even for a clip without a symbol.
const std::map<std::string, int> kNoLabels;

void applyTransform(DisplayObject& o, const Transform& t) {
    o.setPosition(t.x, t.y);
    o.setScaleX(t.scaleX);
    o.setScaleY(t.scaleY);
    o.setRotation(t.rotation);
    o.setAlpha(t.alpha);
    o.setVisible(t.visible);
}

// Mixes each number linearly: x from 10 to 30 at f 0.25 gives 15. Visibility cannot be mixed, so
// it stays that of the earlier transform.
Transform lerp(const Transform& a, const Transform& b, double f) {
    auto mix = [f](double x, double y) { return x + (y - x) * f; };
    Transform t;
    t.x = mix(a.x, b.x);
    t.y = mix(a.y, b.y);
    t.scaleX = mix(a.scaleX, b.scaleX);
    t.scaleY = mix(a.scaleY, b.scaleY);
    t.rotation = mix(a.rotation, b.rotation);
    t.alpha = mix(a.alpha, b.alpha);
    t.visible = a.visible;
    return t;
}
}  // namespace

Clip::Clip() = default;

Clip::Clip(const SymbolInit& init) : symbol_(init.symbol), library_(init.library) {
    if (!symbol_) return;
    // At least one frame, so that clamping to 1..total_ has a valid range.
    total_ = std::max(1, symbol_->clip.frames);
    playing_ = symbol_->clip.autoplay;
    // Frame 1's children exist as soon as the clip does, so a derived constructor can find
    // them by name; their first frames run with this clip's own.
    applyPlacements(1, firstChildren_);
}

Clip::~Clip() = default;

const std::map<std::string, int>& Clip::labels() const { return symbol_ ? symbol_->clip.labels : kNoLabels; }

// The nearest label at or before the current frame: with labels on 1, 10 and 20, frame 15 gives
// the one on 10. Before the first label it is empty. Of two labels on one frame, the first by name
// wins.
std::string Clip::currentLabel() const {
    std::string best;
    int bestFrame = 0;
    for (auto& [name, f] : labels())
        if (f <= current_ && f > bestFrame) {
            best = name;
            bestFrame = f;
        }
    return best;
}

std::string Clip::currentFrameLabel() const {
    for (auto& [name, f] : labels())
        if (f == current_) return name;
    return "";
}

bool Clip::hasLabel(const std::string& label) const { return labelFrame(label) > 0; }
int Clip::frameOfLabel(const std::string& label) const { return labelFrame(label); }

// Frames count from 1, so 0 can stand for an unknown label; hasLabel and the label jumps rely on
// that.
int Clip::labelFrame(const std::string& label) const {
    auto& l = labels();
    auto it = l.find(label);
    return it == l.end() ? 0 : it->second;
}

void Clip::play() { playing_ = true; }
void Clip::stop() { playing_ = false; }

// Numbers out of range are clamped, so this cannot fail. Jumping to the current frame does not
// enter it again or rerun its scripts. playing_ is set before the entry so that a script calling
// play() or stop() has the last word.
bool Clip::gotoAndStop(int frame) {
    playing_ = false;
    frame = std::clamp(frame, 1, total_);
    if (frame != current_) enterFrame(frame);
    return true;
}

bool Clip::gotoAndPlay(int frame) {
    playing_ = true;
    frame = std::clamp(frame, 1, total_);
    if (frame != current_) enterFrame(frame);
    return true;
}

// An unknown label returns false and leaves both the frame and the playing state untouched.
bool Clip::gotoAndStop(const std::string& label) {
    int f = labelFrame(label);
    return f > 0 && gotoAndStop(f);
}

bool Clip::gotoAndPlay(const std::string& label) {
    int f = labelFrame(label);
    return f > 0 && gotoAndPlay(f);
}

void Clip::nextFrame() { gotoAndStop(std::min(current_ + 1, total_)); }
void Clip::prevFrame() { gotoAndStop(std::max(current_ - 1, 1)); }

// Scripts of one frame run in the order added. One added to a frame while that frame's scripts run
// waits for its next entry.
void Clip::addFrameScript(int frame, std::function<void()> script) {
    if (script) scripts_[frame].push_back(std::move(script));
}

// Plays in a loop: with 3 frames the entries go 2, 3, 1, 2. A clip of one frame is never entered
// again.
void Clip::tick() {
    if (!playing_ || total_ <= 1) return;
    enterFrame(current_ == total_ ? 1 : current_ + 1);
}

bool Clip::runFirstFrameIfPending() {
    if (!firstFramePending_) return false;
    enterFrame(current_);
    return true;
}

// Every frame entry, the first one included. The first entry takes over the children frame 1
// made in the constructor, so that their first frames follow this clip's; when it is the entry
// of the frame the clip was made on, its children are placed already. A clip moved by code
// before its first frame ran has shown the frame it was moved to: frame 1's script never runs.
void Clip::enterFrame(int frame) {
    // A script may release the last reference to this clip; this tells whether members may still
    // be touched.
    auto keep = weakSelf();
    // Emptied here, so an entry started from a script cannot take the same children again.
    std::vector<std::weak_ptr<DisplayObject>> created = std::exchange(firstChildren_, {});
    // Must be worked out before the two assignments below overwrite what it compares.
    bool placed = firstFramePending_ && frame == current_;
    firstFramePending_ = false;
    current_ = frame;
    ++entries_;
    if (!placed) {
        // A return to frame 1, by looping or by a jump, ends the sounds of the previous pass
        // before they could overlap the new ones.
        if (frame == 1) stopTimelineSounds();
        applyPlacements(frame, created);
        invalidate();
    }
    startFrameSounds(frame);
    if (auto it = scripts_.find(frame); it != scripts_.end()) {
        auto scripts = it->second;  // a script may add scripts
        for (auto& s : scripts) {
            s();
            if (keep.expired()) return;
        }
    }
    runFirstFramesOf(created);
}

void Clip::runFirstFramesOf(const std::vector<std::weak_ptr<DisplayObject>>& created) {
    for (auto& w : created) {
        auto o = w.lock();
        // A script run in between may have destroyed the child or moved it elsewhere.
        if (!o || o->parent() != this) continue;
        if (auto* c = dynamic_cast<Clip*>(o.get())) c->runFirstFrameIfPending();
    }
}

// Finds the last key at or before the frame and the first one after it, which needs keys sorted by
// frame. The tween flag belongs to the later key. With x 0 at frame 1 and a tweened x 100 at frame
// 11, frame 6 gives f = 5/10 and x 50. Before the first key, the placement's own transform at
// p.from is the start.
void Clip::applyKeys(const Placement& p, DisplayObject& o, int frame) {
    const TransformKey* before = nullptr;
    const TransformKey* after = nullptr;
    for (auto& k : p.keys) {
        if (k.frame <= frame)
            before = &k;
        else if (!after)
            after = &k;
    }
    Transform from = before ? before->t : p.t;
    int fromFrame = before ? before->frame : p.from;
    if (after && after->tween && after->frame > fromFrame) {
        double f = double(frame - fromFrame) / double(after->frame - fromFrame);
        applyTransform(o, lerp(from, after->t, std::clamp(f, 0.0, 1.0)));
    } else {
        applyTransform(o, from);
    }
}

// Brings the children in line with the frame. A placement's index is both its key in placed_ and
// its depth, lowest first. New children are appended to `created` so the caller can run their
// first frames later.
void Clip::applyPlacements(int frame, std::vector<std::weak_ptr<DisplayObject>>& created) {
    if (!symbol_ || !library_) return;
    const auto& places = symbol_->clip.children;
    auto present = [&](int i) -> DisplayObject* {
        auto it = placed_.find(i);
        if (it == placed_.end()) return nullptr;
        auto o = it->second.lock();
        // A child that code removed or moved to another parent counts as absent, so the next entry
        // within its range makes a new one.
        return o && o->parent() == this ? o.get() : nullptr;
    };
    // Removals first, so a child entering at the same depth finds its neighbours settled.
    for (int i = 0; i < static_cast<int>(places.size()); ++i) {
        const Placement& p = places[i];
        bool exists = frame >= p.from && frame <= p.to;
        if (!exists) {
            if (DisplayObject* o = present(i)) removeChild(o);
            placed_.erase(i);
        }
    }
    bool added = false;
    for (int i = 0; i < static_cast<int>(places.size()); ++i) {
        const Placement& p = places[i];
        if (frame < p.from || frame > p.to) continue;
        if (DisplayObject* o = present(i)) {
            // A child without keys is left alone, so changes made to it by code last; keys
            // overwrite them on every entry.
            if (!p.keys.empty()) applyKeys(p, *o, frame);
            continue;
        }
        DisplayPtr o = library_->create(p.symbol);
        o->setName(p.name);
        applyTransform(*o, p.t);
        if (!p.keys.empty()) applyKeys(p, *o, frame);
        if (!p.filters.empty()) o->setFilters(p.filters);
        // Depth: above the nearest placed sibling below it, else below the nearest above it.
        int index = 0;
        bool found = false;
        // If placements 0 and 2 sit at child indexes 0 and 1, placement 1 goes in at 0 + 1 = 1 and
        // pushes 2 up. Children added by code have no placement and are not consulted.
        for (int j = i - 1; j >= 0 && !found; --j)
            if (DisplayObject* below = present(j)) {
                index = getChildIndex(below) + 1;
                found = true;
            }
        for (int j = i + 1; j < static_cast<int>(places.size()) && !found; ++j)
            if (DisplayObject* above = present(j)) {
                index = getChildIndex(above);
                found = true;
            }
        // Recorded before adding, since adding can run listeners, and one that changes the frame
        // must find this child listed.
        placed_[i] = o;
        addChildAt(o, index);
        created.push_back(o);
        added = true;
    }
    if (!added) return;
    // Masks are linked in a pass of their own because a mask may be placed later in the list than
    // what it masks.
    for (int i = 0; i < static_cast<int>(places.size()); ++i) {
        const Placement& p = places[i];
        DisplayObject* o = present(i);
        if (!o || p.maskedBy.empty()) continue;
        for (auto& [j, w] : placed_) {
            auto m = w.lock();
            if (m && m->parent() == this && m->name() == p.maskedBy) {
                o->setMask(m);
                break;
            }
        }
    }
}

void Clip::startFrameSounds(int frame) {
    if (!symbol_) return;
    Runtime* rt = runtime();
    if (!rt) return;
    for (auto& s : symbol_->clip.sounds) {
        if (s.frame != frame) continue;
        if (ChannelId ch = rt->audio().play(s.sound)) timelineChannels_.push_back(ch);
    }
}

void Clip::stopTimelineSounds() {
    // The list is emptied even when no runtime is left to stop the channels.
    if (timelineChannels_.empty()) return;
    auto channels = std::move(timelineChannels_);
    timelineChannels_.clear();
    if (Runtime* rt = runtime())
        for (auto ch : channels) rt->audio().stop(ch);
}

void Clip::onAddedToStage() {
    if (!symbol_) return;
    if (Runtime* rt = runtime())
        for (auto& s : symbol_->clip.sounds) rt->audio().prepare(s.sound);
}

void Clip::onRemovedFromStage() { stopTimelineSounds(); }

}  // namespace rt
