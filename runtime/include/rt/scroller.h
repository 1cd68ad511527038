#pragma once
// A kinetic scroller for one content object inside visible bounds: begin, drag and release
// in stage coordinates; a release flings and always brings the content to rest in bounds.
#include <memory>

#include "rt/display.h"
#include "rt/geometry.h"
#include "rt/stage_size.h"

namespace rt {

class Runtime;

class KineticScroller {
public:
    enum class Orientation { Vertical, Horizontal };
    explicit KineticScroller(Runtime& rt);
    ~KineticScroller();

    void setContent(DisplayObject* content);  // held weakly
    DisplayObject* content() const;
    void setBounds(Rect visible);  // in the content's parent's coordinates
    void setOrientation(Orientation o) { orientation_ = o; }
    void setEaseOutExponential(bool on) { expo_ = on; }
    void setDuration(double seconds) { durationS_ = seconds; }
    void setHoldArea(double pixels) { hold_ = pixels; }
    void setStickToEdges(bool stick) { stick_ = stick; }  // false: half strength past either end
    void setScrollPercent(double pct);                    // 0 = top; moves the content at once

    void beginDrag(Point stagePoint);
    void drag(Point stagePoint);
    void release();

    bool dragging() const { return dragging_; }
    bool animating() const;
    // The resting range of the content's position: [minPos, 0].
    double minPosition() const;

    // Stepped by the runtime every pass.
    void step(double nowMs);

private:
    Runtime& rt_;
    std::weak_ptr<DisplayObject> content_;
    Rect bounds_{0, 0, STAGE_WIDTH, STAGE_HEIGHT};  // the whole stage until set
    Orientation orientation_ = Orientation::Vertical;
    bool expo_ = true;
    double durationS_ = 0.5;
    double hold_ = 10;
    bool stick_ = false;
    bool pressed_ = false, dragging_ = false;
    Point pressPoint_;
    double startPos_ = 0;
    struct Sample {
        double t, pos;
    };
    Sample samples_[8]{};
    int nSamples_ = 0;
    bool flinging_ = false;
    double flingFrom_ = 0, flingTo_ = 0, flingStart_ = 0, flingDur_ = 0;
    int registration_ = 0;
};

}  // namespace rt
