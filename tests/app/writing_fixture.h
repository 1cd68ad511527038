#pragma once
// Writing pages in the running app: open a page of the book, draw on its canvas with the
// finger, and read back what the canvas holds.
#include <cstdio>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "rt/shape.h"

namespace app::testing {

class WritingTest : public AppTest {
protected:
    void SetUp() override {
        launch();
        openBookAtChapterList();
    }

    // Shows page `p` of the book, as Previous, Next or the page dialog would; `waitMs` later.
    void openPage(int p, double waitMs = 600) {
        con().gotoAndStop(p);
        ASSERT_EQ(page(), p);
        if (waitMs > 0) h->advanceMs(waitMs);
    }
    rt::Clip& writingPage() { return dynamic_cast<rt::Clip&>(h->get("mcCon.mcPage")); }
    std::string pagePath(const std::string& rest) { return "mcCon.mcPage." + rest; }

    // Canvas points are in the drawing container's coordinates.
    rt::Point onCanvas(double x, double y) { return h->get(pagePath("mcContainer")).localToGlobal(rt::Point{x, y}); }
    void stroke(const std::vector<rt::Point>& canvasPoints) {
        h->press(onCanvas(canvasPoints.front().x, canvasPoints.front().y));
        for (size_t i = 1; i < canvasPoints.size(); ++i) h->move(onCanvas(canvasPoints[i].x, canvasPoints[i].y));
        h->release(onCanvas(canvasPoints.back().x, canvasPoints.back().y));
    }

    // What the canvas holds, one command per entry: "M x,y", "S width #rrggbb alpha", "L x,y".
    std::vector<std::string> ink() {
        std::vector<std::string> out;
        auto& blank = dynamic_cast<rt::Container&>(h->get(pagePath("mcContainer.mcBlankCon")));
        for (auto& child : blank.children()) {
            auto* shape = dynamic_cast<rt::Shape*>(child.get());
            if (!shape) continue;
            for (auto& c : shape->graphics().commands()) out.push_back(describe(c));
        }
        return out;
    }
    static std::string describe(const rt::GraphicsCommand& c) {
        char buf[64];
        using Op = rt::GraphicsCommand::Op;
        switch (c.op) {
            case Op::MoveTo:
                std::snprintf(buf, sizeof buf, "M %.0f,%.0f", c.a, c.b);
                break;
            case Op::LineTo:
                std::snprintf(buf, sizeof buf, "L %.0f,%.0f", c.a, c.b);
                break;
            case Op::LineStyle:
                std::snprintf(buf, sizeof buf, "S %.0f #%06X %.0f", c.a, c.color, c.alpha);
                break;
            default:
                std::snprintf(buf, sizeof buf, "op %d", static_cast<int>(c.op));
        }
        return buf;
    }

    // Whether a press at the object's centre reaches it (nothing covers it, no mask hides it).
    bool reachable(const std::string& path) {
        rt::DisplayObject& o = h->get(path);
        rt::Point p = h->centreOf(o);
        for (auto* t = h->stage().hitTarget(p); t; t = t->parent())
            if (t == &o) return true;
        return false;
    }

    // Start times of an asset in the audio log.
    std::vector<double> startsOf(const std::string& asset) {
        std::vector<double> times;
        for (auto& e : h->audio().log())
            if (e.kind == rt::RecordingAudio::Entry::Kind::Start && e.asset == asset) times.push_back(e.timeMs);
        return times;
    }
    bool playing(const std::string& asset) {
        for (auto& a : h->audio().playing())
            if (a == asset) return true;
        return false;
    }
};

}  // namespace app::testing
