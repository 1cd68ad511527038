// Hit testing and pointer input: what takes a point, touch and mouse events, taps, buttons.
#include <gtest/gtest.h>

#include "runtime_fixture.h"

using namespace rt;
using rt::test::Log;

namespace {

// The offset goes into the drawing, not into the shape's position, so the shape's own origin stays
// at its parent's. The fill is what makes the area hittable. The shape has no name, which lets a
// test see that its container is reported as the target.
std::shared_ptr<Shape> box(double x, double y, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// A container holding a 100 × 100 box, placed at (x, y).
std::shared_ptr<Container> panel(const std::string& name, double x, double y) {
    auto c = std::make_shared<Container>();
    c->setName(name);
    c->setPosition(x, y);
    c->addChild(box(0, 0, 100, 100));
    return c;
}

class Hits : public ::testing::Test {
protected:
    Hits() { rt.setInputMode(InputMode::TouchPoint); }
    // Names the target under a stage point. The stage is recognised by its address because its
    // name is empty, and a null target means that not even the stage was hit.
    std::string at(double x, double y) {
        DisplayObject* t = rt.stage().hitTarget({x, y});
        return !t ? "nothing" : t == &rt.stage() ? "stage" : t->name();
    }
    Runtime rt{RuntimeConfig{}};
};

// Visibility and alpha differ on purpose: alpha 0 still takes the point, while an invisible object
// gives it to whatever lies beneath. The box in `outer` is itself visible and is left out because
// of its parent.
TEST_F(Hits, HiddenObjectsTakeNothingTransparentOnesStillDo) {
    auto clear = panel("clear", 0, 0);
    clear->setAlpha(0);
    auto hidden = panel("hidden", 200, 0);
    hidden->setVisible(false);
    auto outer = std::make_shared<Container>();
    outer->setName("outer");
    outer->setVisible(false);
    outer->addChild(panel("inHidden", 400, 0));
    for (auto& c : {clear, hidden, outer}) rt.stage().addChild(c);
    EXPECT_EQ(at(50, 50), "clear");
    EXPECT_EQ(at(250, 50), "stage");
    EXPECT_EQ(at(450, 50), "stage") << "a hidden ancestor hides its children from input";
}

TEST_F(Hits, ObjectScaledToNothingTakesNoPoint) {
    // Shrinking to a scale of 0 is how an animation makes something vanish; such an object
    // must not catch every point of the stage.
    auto flat = panel("flat", -50, -50);  // its box covers the stage origin
    // With a scale of 0 the transform has no inverse, so a stage point cannot be mapped back to a
    // local one. If such a point fell back to some fixed local value inside the box, the object
    // would be hit everywhere.
    flat->setScaleX(0);
    auto field = std::make_shared<TextField>();
    field->setName("field");
    field->setScaleY(0);
    // An input field takes points without a listener, so it would count as a target here if its
    // zero scale were ignored.
    field->setInput(true);  // a field that takes input in its own right
    rt.stage().addChild(flat);
    rt.stage().addChild(field);
    EXPECT_EQ(at(600, 1000), "stage");
    EXPECT_EQ(at(0, 0), "stage");
    flat->setScaleX(1);
    // The panel stands at -50, so stage point 25 is local 75, inside the 100 wide box.
    EXPECT_EQ(at(25, 25), "flat") << "scaled back up, it takes input again";
}

TEST_F(Hits, TopmostFirstAndShapesCountForTheirContainer) {
    rt.stage().addChild(panel("below", 0, 0));
    rt.stage().addChild(panel("above", 50, 50));
    // The panels overlap from 50 to 100 on both axes. In the overlap the one added later wins;
    // (25, 25) lies in the first alone.
    EXPECT_EQ(at(75, 75), "above");
    EXPECT_EQ(at(25, 25), "below");
    EXPECT_EQ(at(500, 500), "stage");
    EXPECT_EQ(at(800, 50), "nothing") << "outside the stage and every object";
}

TEST_F(Hits, MouseEnabledAndMouseChildren) {
    auto below = panel("below", 0, 0);
    auto above = panel("above", 0, 0);
    // Disabling an object takes it out of the search altogether: the point goes on to the sibling
    // beneath and does not stop there or fall to the stage.
    above->setMouseEnabled(false);
    rt.stage().addChild(below);
    rt.stage().addChild(above);
    EXPECT_EQ(at(50, 50), "below") << "a mouse-disabled object lets the point through";

    auto group = std::make_shared<Container>();
    group->setName("group");
    group->addChild(panel("member", 300, 0));
    rt.stage().addChild(group);
    EXPECT_EQ(at(350, 50), "member");
    // The group has no drawing of its own. It is hit through its member's box, and with its
    // children switched off it becomes the target in their place.
    group->setMouseChildren(false);
    EXPECT_EQ(at(350, 50), "group");
}

TEST_F(Hits, MaskLimitsHitsToItsFilledAreaAndIsNotHitItself) {
    auto content = panel("content", 0, 0);
    auto window = box(0, 0, 50, 100);
    auto holder = std::make_shared<Container>();
    holder->setName("holder");
    holder->addChild(content);
    holder->addChild(window);  // on top, but a mask is not drawn and takes no input
    // The mask covers x 0 to 50 of a box that is 100 wide. At 75 the content is cut away, and
    // neither the mask nor the empty part of the holder catches the point, so the stage gets it.
    content->setMask(window);
    rt.stage().addChild(holder);
    EXPECT_EQ(at(25, 50), "content");
    EXPECT_EQ(at(75, 50), "stage");
    // The mask now covers 50 to 100, so the two probe points swap their results without the
    // content having moved.
    window->setX(50);
    EXPECT_EQ(at(75, 50), "content") << "the mask's position in the tree counts";
    // Visibility governs drawing and input, not masking. At 25 the content stays cut off, as
    // insideMasks confirms below for both points.
    window->setVisible(false);
    EXPECT_EQ(at(25, 50), "stage") << "a hidden mask still masks";
    EXPECT_TRUE(content->insideMasks({75, 50}));
    EXPECT_FALSE(content->insideMasks({25, 50}));
}

// The hit shape runs from -20 to 60 and the button stands at 100, so it takes input from 80 to
// 160. That includes (90, 90), where the up state shows nothing, and leaves out (170, 170).
TEST_F(Hits, ButtonTakesInputOverItsHitStateAndIsTheTarget) {
    auto lib = test::library(R"([
      {"name":"Btn","kind":"button","up":"Up","over":"Over","down":"Down","hit":"Hit"},
      {"name":"Over","kind":"shape","ops":[["fill","#0000FF"],["rect",0,0,40,40],["end"]]},
      {"name":"Up","kind":"shape","ops":[["fill","#00FF00"],["rect",0,0,40,40],["end"]]},
      {"name":"Down","kind":"shape","ops":[["fill","#FF0000"],["rect",0,0,40,40],["end"]]},
      {"name":"Hit","kind":"shape","ops":[["fill","#000000"],["rect",-20,-20,80,80],["end"]]}])");
    auto btn = std::static_pointer_cast<Button>(lib->create("Btn"));
    btn->setName("btn");
    btn->setPosition(100, 100);
    rt.stage().addChild(btn);
    EXPECT_EQ(btn->numChildren(), 1) << "only the shown state is a child";
    EXPECT_EQ(at(90, 90), "btn") << "inside the hit state, outside the up state";
    EXPECT_EQ(at(170, 170), "stage");

    // Kept so that later states can be compared with it by address. After the release the same
    // object has to be back as the child, not a new copy of it.
    DisplayObject* up = btn->getChildAt(0);
    rt.pointerMove({110, 110});
    EXPECT_EQ(btn->state(), Button::State::Over) << "a pointer hovering without a press";
    DisplayObject* over = btn->getChildAt(0);
    EXPECT_NE(over, up);
    rt.pointerMove({300, 300});
    EXPECT_EQ(btn->state(), Button::State::Up);
    rt.pointerDown({110, 110});
    EXPECT_EQ(btn->state(), Button::State::Down);
    EXPECT_NE(btn->getChildAt(0), up);
    EXPECT_NE(btn->getChildAt(0), over);
    // Leaving while pressed shows the up state but does not end the press: coming back gives Down,
    // not Over. The release then goes to Up, although the pointer is still on the button.
    rt.pointerMove({300, 300});
    EXPECT_EQ(btn->state(), Button::State::Up) << "the pointer left the pressed button";
    rt.pointerMove({110, 110});
    EXPECT_EQ(btn->state(), Button::State::Down);
    rt.pointerUp({110, 110});
    EXPECT_EQ(btn->state(), Button::State::Up);
    EXPECT_EQ(btn->getChildAt(0), up);
}

// The handler is empty because the label test asks just whether a listener exists, not whether it
// is called.
struct Listener : Object {
    void heard() {}
};

TEST_F(Hits, ALabelLetsThePointThroughUnlessSomethingHoldingItListens) {
    auto label = [](const std::string& name, double x, double y) {
        auto t = std::make_shared<TextField>();
        t->setName(name);
        t->setPosition(x, y);
        TextData f = t->format();
        // The size of the field is its hit area. The label "over" at (20, 20) thus covers x 20 to
        // 80 and y 20 to 60, which takes in the probe point (50, 40).
        f.width = 60;
        f.height = 40;
        t->setFormat(f);
        return t;
    };
    auto listener = std::make_shared<Listener>();
    // The stage holds every label shown. If its listeners counted, no label would ever let a point
    // through, and one listener for the whole stage would make them all block the controls
    // beneath.
    rt.stage().on(events::CLICK, listener.get(), &Listener::heard);  // the stage's listeners do not count
    auto control = panel("control", 0, 0);
    rt.stage().addChild(control);
    rt.stage().addChild(label("over", 20, 20));
    auto listened = label("listened", 20, 200);
    listened->on(events::MOUSE_DOWN, listener.get(), &Listener::heard);
    rt.stage().addChild(listened);
    auto card = panel("card", 200, 0);
    card->addChild(label("caption", 20, 20));
    // The listener is on the card, not on the caption, yet the caption becomes the target. The tap
    // still reaches the card by bubbling.
    card->on(events::TOUCH_TAP, listener.get(), &Listener::heard);
    rt.stage().addChild(card);
    auto typed = label("typed", 20, 400);
    // An input field takes the point with no listener on it or on a parent below the stage.
    typed->setInput(true);
    rt.stage().addChild(typed);

    EXPECT_EQ(at(50, 40), "control") << "a label over a control gives it the tap";
    EXPECT_EQ(at(50, 220), "listened");
    EXPECT_EQ(at(250, 40), "caption") << "a caption of a control that listens is part of it";
    EXPECT_EQ(at(50, 420), "typed");
    // With the control gone, the label alone is under the point and still does not take it; the
    // stage does.
    rt.stage().removeChild(control.get());
    EXPECT_EQ(at(50, 40), "stage");
}

struct Recorder : Object {
    Log* log;
    std::string name;
    void heard(Event& e) { log->push_back(name + ":" + e.type()); }
    // Registers with `this`, so the recorder has to be owned by a shared_ptr that the test keeps
    // for as long as it wants to hear events.
    void listen(DisplayObject& o, std::initializer_list<const char*> types) {
        for (auto* t : types) o.on(t, this, &Recorder::heard);
    }
};

TEST_F(Hits, TouchPointModeSendsTouchAndMouseEventsAndTheStageHearsEveryRelease) {
    Log log;
    auto a = panel("a", 0, 0);
    rt.stage().addChild(a);
    auto onA = std::make_shared<Recorder>();
    onA->log = &log;
    onA->name = "a";
    onA->listen(*a, {events::TOUCH_BEGIN, events::MOUSE_DOWN, events::TOUCH_END, events::MOUSE_UP, events::TOUCH_TAP,
                     events::CLICK, events::TOUCH_MOVE, events::MOUSE_MOVE});
    auto onStage = std::make_shared<Recorder>();
    onStage->log = &log;
    onStage->name = "stage";
    onStage->listen(rt.stage(), {events::MOUSE_UP});

    // For each step the touch event comes before its mouse twin, and the tap and click follow the
    // release. The stage hears mouseUp by bubbling, so its entry stands after the panel's and
    // before the tap.
    rt.pointerDown({50, 50});
    rt.pointerMove({60, 60});
    rt.pointerUp({60, 60});
    EXPECT_EQ(log, (Log{"a:touchBegin", "a:mouseDown", "a:touchMove", "a:mouseMove", "a:touchEnd", "a:mouseUp",
                        "stage:mouseUp", "a:touchTap", "a:click"}));

    log.clear();
    rt.pointerDown({50, 50});
    // (300, 300) is bare stage, so the panel hears neither the release nor a tap. The stage still
    // hears mouseUp, which is how a drag can be ended wherever the finger lifts.
    rt.pointerUp({300, 300});
    EXPECT_EQ(log, (Log{"a:touchBegin", "a:mouseDown", "stage:mouseUp"})) << "released elsewhere: no tap";

    log.clear();
    rt.setInputMode(InputMode::None);
    // Pointer 1 comes down before the main one. It must neither send events nor take its place, so
    // the press after it gives the usual sequence. In this mode mouse events and click are sent,
    // without their touch twins.
    rt.pointerDown({50, 50}, 1);  // a second finger counts for nothing
    rt.pointerDown({50, 50});
    rt.pointerUp({50, 50});
    EXPECT_EQ(log, (Log{"a:mouseDown", "a:mouseUp", "stage:mouseUp", "a:click"}));
}

TEST_F(Hits, TapGoesWhereBothPressAndReleaseLanded) {
    Log log;
    auto row = std::make_shared<Container>();
    row->setName("row");
    auto left = panel("left", 0, 0);
    auto right = panel("right", 100, 0);
    row->addChild(left);
    row->addChild(right);
    rt.stage().addChild(row);
    auto rec = std::make_shared<Recorder>();
    rec->log = &log;
    for (auto* o : {static_cast<DisplayObject*>(row.get()), static_cast<DisplayObject*>(left.get()),
                    static_cast<DisplayObject*>(right.get())}) {
        o->on(events::TOUCH_TAP, rec.get(), &Recorder::heard);
    }
    struct Target : Object {
        std::string* out;
        void heard(Event& e) { *out = e.target()->name(); }
    };
    std::string target;
    auto t = std::make_shared<Target>();
    t->out = &target;
    rt.stage().on(events::TOUCH_TAP, t.get(), &Target::heard);

    rt.pointerDown({50, 50});
    // The press landed on left (x 0 to 100) and the release on right (x 100 to 200). Their nearest
    // common parent, row, becomes the tap's target, and the stage's listener sees it by bubbling.
    rt.pointerUp({150, 50});
    EXPECT_EQ(target, "row") << "press and release on siblings: their common parent";
    target.clear();
    rt.pointerDown({50, 50});
    rt.pointerUp({50, 50});
    EXPECT_EQ(target, "left");
    target.clear();
    rt.pointerDown({50, 50});
    // Removed between press and release, the pressed object shares no parent on the stage with the
    // release point, so no tap is sent. The string was cleared first, or the "left" of the
    // previous tap would still be there.
    row->removeChild(left.get());
    rt.pointerUp({50, 50});
    EXPECT_EQ(target, "") << "the pressed object left the stage";
}

struct GraphicsCase {
    const char* what;
    std::function<void(Graphics&)> draw;
    Point p;
    bool hit;
};

TEST(GraphicsHits, FilledAreasAndStrokeBounds) {
    const std::vector<GraphicsCase> cases = {
        {"inside a rect",
         [](Graphics& g) {
             g.beginFill(0);
             g.drawRect(0, 0, 10, 10);
         },
         {5, 5},
         true},
        {"outside a rect",
         [](Graphics& g) {
             g.beginFill(0);
             g.drawRect(0, 0, 10, 10);
         },
         {11, 5},
         false},
        {"inside a circle",
         [](Graphics& g) {
             g.beginFill(0);
             // (13, 13) is 3 off the centre on each axis, a distance of about 4.24, which is under
             // the radius of 5.
             g.drawCircle(10, 10, 5);
         },
         {13, 13},
         true},
        {"circle's box corner",
         [](Graphics& g) {
             g.beginFill(0);
             // The box around the circle runs from 5 to 15 and holds this point, but its distance
             // from the centre is about 6.36. The fill is tested by its real outline, not by its
             // bounds.
             g.drawCircle(10, 10, 5);
         },
         {14.5, 14.5},
         false},
        {"ellipse",
         [](Graphics& g) {
             g.beginFill(0);
             // The arguments are the box around the ellipse, not a centre and radii: the centre is
             // (20, 5) and the half width is 20, so a point 15 to the right of the centre is
             // inside.
             g.drawEllipse(0, 0, 40, 10);
         },
         {35, 5},
         true},
        {"round rect corner",
         [](Graphics& g) {
             g.beginFill(0);
             g.drawRoundRect(0, 0, 40, 40, 10);
         },
         {1, 1},
         false},
        {"round rect edge",
         [](Graphics& g) {
             g.beginFill(0);
             g.drawRoundRect(0, 0, 40, 40, 10);
         },
         {1, 20},
         true},
        {"closed path",
         [](Graphics& g) {
             g.beginFill(0);
             g.moveTo(0, 0);
             g.lineTo(20, 0);
             // The path is not drawn back to its start; filling closes it. The triangle holds
             // points with x + y below 20: (4, 4) gives 8, while (15, 15) in the next case gives
             // 30, although it lies within the bounds.
             g.lineTo(0, 20);
             g.endFill();
         },
         {4, 4},
         true},
        {"outside a closed path",
         [](Graphics& g) {
             g.beginFill(0);
             g.moveTo(0, 0);
             g.lineTo(20, 0);
             g.lineTo(0, 20);
             g.endFill();
         },
         {15, 15},
         false},
        {"shape drawn after endFill is not filled",
         [](Graphics& g) {
             g.beginFill(0);
             g.drawRect(0, 0, 5, 5);
             g.endFill();
             // The second rect is outlined after the fill has ended. Its stroke surrounds (22,
             // 22), but once a drawing has a fill the inside of a mere outline is expected to take
             // no hit.
             g.lineStyle(2);
             g.drawRect(20, 20, 5, 5);
         },
         {22, 22},
         false},
        {"stroke only: within the stroke bounds",
         [](Graphics& g) {
             // A drawing without a fill is hit by its stroke's bounds. A width of 4 reaches 2 to
             // each side of the line, so 1.5 is inside and the 3 of the next case is outside.
             g.lineStyle(4);
             g.moveTo(0, 0);
             g.lineTo(100, 0);
         },
         {50, 1.5},
         true},
        {"stroke only: outside the stroke bounds",
         [](Graphics& g) {
             g.lineStyle(4);
             g.moveTo(0, 0);
             g.lineTo(100, 0);
         },
         {50, 3},
         false},
        {"empty", [](Graphics&) {}, {0, 0}, false},
    };
    for (auto& c : cases) {
        // A fresh drawing for each case, so that no fill or line style carries over from the one
        // before.
        Graphics g;
        c.draw(g);
        EXPECT_EQ(g.hitsFill(c.p), c.hit) << c.what;
    }
}

TEST(GraphicsHits, BoundsCoverFillsAndHalfTheLineWidth) {
    Graphics g;
    g.beginFill(0);
    g.drawRect(10, 10, 20, 20);
    g.endFill();
    g.lineStyle(4);
    g.moveTo(0, 50);
    g.lineTo(40, 50);
    // The fill spans 10 to 30 on both axes. The line from (0, 50) to (40, 50) grows by 2 on each
    // side to x -2 to 42 and y 48 to 52. Together they give x -2, y 10, width 44 and height 42.
    Rect b = g.bounds();
    EXPECT_DOUBLE_EQ(b.x, -2);
    EXPECT_DOUBLE_EQ(b.y, 10);
    EXPECT_DOUBLE_EQ(b.w, 44);
    EXPECT_DOUBLE_EQ(b.h, 42);
    uint64_t gen = g.generation();
    g.clear();
    EXPECT_TRUE(g.commands().empty());
    // Clearing counts as exactly one change, however many commands it drops.
    EXPECT_EQ(g.generation(), gen + 1);
}

TEST(Geometry, LocalAndGlobalPointsThroughTransforms) {
    Runtime rt{RuntimeConfig{}};
    auto outer = std::make_shared<Container>();
    outer->setPosition(100, 0);
    outer->setRotation(90);
    auto inner = box(0, 0, 10, 20);
    inner->setScale(2);
    outer->addChild(inner);
    rt.stage().addChild(outer);
    // Inner's scale of 2 turns (10, 0) into (20, 0), outer's quarter turn makes that (0, 20), and
    // its position adds 100 to x. The checks allow a tiny error because the sine and cosine of a
    // right angle are not exact in floating point.
    Point g = inner->localToGlobal({10, 0});
    EXPECT_NEAR(g.x, 100, 1e-9);
    EXPECT_NEAR(g.y, 20, 1e-9);
    Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, 10, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
    // The 10 x 20 box is 20 x 40 once scaled. The quarter turn swaps the sides and lays it to the
    // left of outer's origin, from x 60 to 100. width() is measured in the parent's space, before
    // that turn, and so stays 20.
    Rect r = inner->boundsIn(nullptr);
    EXPECT_NEAR(r.x, 60, 1e-9);
    EXPECT_NEAR(r.w, 40, 1e-9);
    EXPECT_NEAR(r.h, 20, 1e-9);
    EXPECT_NEAR(inner->width(), 20, 1e-9);
    // Alpha is clamped to the range 0 to 1 when it is set, so readers get 1 and 0 here, not the 3
    // and -1 passed in.
    inner->setAlpha(3);
    EXPECT_EQ(inner->alpha(), 1);
    inner->setAlpha(-1);
    EXPECT_EQ(inner->alpha(), 0);
}

}  // namespace
