// The kinetic scroller with the page settings: hold area, half strength past the ends, and
// every release coming to rest within bounds.
#include <gtest/gtest.h>

#include "rt/runtime.h"
#include "rt/scroller.h"
#include "rt/shape.h"

namespace {

std::shared_ptr<rt::Container> contentOfHeight(double h) {
    auto c = std::make_shared<rt::Container>();
    auto s = std::make_shared<rt::Shape>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, 750, h);
    s->graphics().endFill();
    c->addChild(s);
    return c;
}

struct Scrolling : ::testing::Test {
    rt::Runtime runtime{rt::RuntimeConfig{}};
    rt::Container* page = nullptr;  // the container, off the stage's origin
    rt::DisplayObject* content = nullptr;
    std::unique_ptr<rt::KineticScroller> scroller;

    void SetUp() override { setUpWith(3000); }

    void setUpWith(double contentHeight) {
        page = static_cast<rt::Container*>(runtime.stage().addChild(std::make_shared<rt::Container>()));
        page->setPosition(0, 150);
        content = page->addChild(contentOfHeight(contentHeight));
        content->setX(12);
        scroller = std::make_unique<rt::KineticScroller>(runtime);
        scroller->setContent(content);
        scroller->setBounds({0, 0, 750, 1100});
        scroller->setOrientation(rt::KineticScroller::Orientation::Vertical);
        scroller->setEaseOutExponential(true);
        scroller->setDuration(0.5);
        scroller->setHoldArea(10);
        scroller->setStickToEdges(false);
        scroller->setScrollPercent(0);
    }

    // A finger pressed at stage y `from`, moved in `steps` equal moves `msPerStep` apart.
    void press(double y) { scroller->beginDrag({375, y}); }
    void moveTo(double y) { scroller->drag({375, y}); }
    void swipe(double from, double to, int steps, double msPerStep) {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            runtime.advance(msPerStep);
            moveTo(from + (to - from) * i / steps);
        }
        scroller->release();
    }
    void settle() { runtime.advance(3000); }
};

}  // namespace

TEST_F(Scrolling, TheContentMovesOnlyOnceTheFingerLeavesTheHoldArea) {
    scroller->setScrollPercent(50);
    const double mid = content->y();
    EXPECT_DOUBLE_EQ(mid, scroller->minPosition() / 2);

    press(600);
    moveTo(609);
    moveTo(591);
    scroller->drag({395, 600});  // sideways scrolls nothing
    EXPECT_EQ(content->y(), mid);
    EXPECT_FALSE(scroller->dragging());
    moveTo(611);
    EXPECT_TRUE(scroller->dragging());
    EXPECT_DOUBLE_EQ(content->y(), mid + 11) << "past the hold area the offset is the whole travel";
    moveTo(711);
    EXPECT_DOUBLE_EQ(content->y(), mid + 111);
    EXPECT_EQ(content->x(), 12);
    EXPECT_EQ(page->y(), 150);
}

TEST_F(Scrolling, PastEitherEndTheContentFollowsAtHalfTheDistance) {
    press(300);
    moveTo(500);  // 200 of travel beyond the top
    EXPECT_DOUBLE_EQ(content->y(), 100);
    moveTo(501);  // whole pixels, a half rounded away from the end
    EXPECT_DOUBLE_EQ(content->y(), 101);
    scroller->release();
    settle();
    EXPECT_EQ(content->y(), 0);

    scroller->setScrollPercent(100);
    const double bottom = scroller->minPosition();
    EXPECT_DOUBLE_EQ(bottom, 1100 - 3000);
    EXPECT_DOUBLE_EQ(content->y(), bottom);
    press(900);
    moveTo(700);
    EXPECT_DOUBLE_EQ(content->y(), bottom - 100);
    moveTo(699);
    EXPECT_DOUBLE_EQ(content->y(), bottom - 101);
    // Pressing again while it is out there picks it up where it is, and goes on at half the travel.
    moveTo(700);
    scroller->release();
    press(700);
    moveTo(690);
    EXPECT_DOUBLE_EQ(content->y(), bottom - 105);
}

TEST_F(Scrolling, EveryFlingComesToRestWithinBounds) {
    struct Case {
        const char* what;
        double startPercent, from, to;
        int steps;
        double msPerStep;
        int direction;  // where a throw must carry the content past the release point (0: no throw)
    };
    const Case cases[] = {
        {"short slow", 50, 600, 640, 8, 40, 0},
        {"long slow", 50, 1000, 300, 20, 50, 0},
        {"fast up", 50, 1000, 700, 3, 10, -1},
        {"fast down", 50, 300, 600, 3, 10, +1},
        {"fast up from the bottom", 100, 1000, 600, 3, 10, 0},
        {"fast down from the top", 0, 300, 900, 3, 10, 0},
        {"slow beyond the top", 0, 200, 1200, 20, 50, 0},
        {"slow beyond the bottom", 100, 1200, 200, 20, 50, 0},
        {"very fast up", 20, 1300, 160, 2, 5, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scroller->setScrollPercent(c.startPercent);
        swipe(c.from, c.to, c.steps, c.msPerStep);
        const double atRelease = content->y();
        settle();
        EXPECT_FALSE(scroller->animating());
        EXPECT_GE(content->y(), scroller->minPosition());
        EXPECT_LE(content->y(), 0);
        if (c.direction < 0) {
            EXPECT_LT(content->y(), atRelease - 50);
        }
        if (c.direction > 0) {
            EXPECT_GT(content->y(), atRelease + 50);
        }
        EXPECT_EQ(content->x(), 12);
        EXPECT_EQ(page->x(), 0);
        EXPECT_EQ(page->y(), 150);
    }
}

TEST_F(Scrolling, AFingerThatStopsBeforeLiftingThrowsNothing) {
    scroller->setScrollPercent(50);
    press(900);
    for (int y = 880; y >= 600; y -= 40) {
        runtime.advance(10);
        moveTo(y);
    }
    runtime.advance(500);  // held still
    const double y = content->y();
    scroller->release();
    settle();
    EXPECT_EQ(content->y(), y);
}

TEST_F(Scrolling, AReleaseWithoutADragBringsTheContentIntoBounds) {
    scroller->release();  // nothing pressed, already in bounds
    EXPECT_FALSE(scroller->animating());
    EXPECT_EQ(content->y(), 0);

    content->setY(250);  // code left it out of bounds
    scroller->release();
    settle();
    EXPECT_EQ(content->y(), 0);

    content->setY(-5000);
    press(500);  // a tap: press and release within the hold area
    moveTo(505);
    scroller->release();
    settle();
    EXPECT_EQ(content->y(), scroller->minPosition());
}

TEST_F(Scrolling, ContentShorterThanTheBoundsRestsAtTheTop) {
    page->removeChild(content);
    content = page->addChild(contentOfHeight(600));
    scroller->setContent(content);
    scroller->setScrollPercent(100);
    EXPECT_EQ(scroller->minPosition(), 0);
    EXPECT_EQ(content->y(), 0);
    swipe(900, 300, 4, 10);  // a fast throw upwards
    settle();
    EXPECT_EQ(content->y(), 0);
}

TEST_F(Scrolling, DeletedContentIsLetGo) {
    scroller->setScrollPercent(50);
    swipe(900, 600, 3, 10);
    ASSERT_TRUE(scroller->animating());
    page->removeChildren();  // the page is left mid-fling: the content is destroyed
    content = nullptr;
    runtime.advance(100);
    EXPECT_EQ(scroller->content(), nullptr);
    EXPECT_FALSE(scroller->animating());
    press(500);
    moveTo(800);
    scroller->release();
    scroller->setScrollPercent(0);
    EXPECT_EQ(scroller->minPosition(), 0);
    settle();
}

TEST_F(Scrolling, ADestroyedScrollerIsNoLongerStepped) {
    scroller->setScrollPercent(50);
    swipe(900, 600, 3, 10);
    ASSERT_TRUE(scroller->animating());
    scroller.reset();
    const double y = content->y();
    runtime.advance(500);
    EXPECT_EQ(content->y(), y);
}
