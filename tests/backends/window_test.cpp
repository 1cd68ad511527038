// The desktop window's input, fed with SDL events as the desktop would send them: the mouse
// and the first finger reach the runtime as stage points, other fingers and other buttons do
// not, typing and Enter reach the focused field, and a quit event ends the loop.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "backends/window.h"
#include "rt/rt.h"

namespace {

struct Recorder : rt::Object {
    std::vector<std::string> log;
    std::string at(rt::PointerEvent& e) {
        char buf[48];
        std::snprintf(buf, sizeof buf, " %.1f,%.1f", e.stageX(), e.stageY());
        return buf;
    }
    void down(rt::PointerEvent& e) { log.push_back("down" + at(e)); }
    void move(rt::PointerEvent& e) { log.push_back("move" + at(e)); }
    void up(rt::PointerEvent& e) { log.push_back("up" + at(e)); }
    void key(rt::KeyEvent& e) { log.push_back("key " + std::to_string(e.charCode())); }
};

// The one window this process made.
SDL_Window* theWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

class WindowInput : public ::testing::Test {
protected:
    WindowInput() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        window_ = std::make_unique<backends::DesktopWindow>(rt_);
    }
    void SetUp() override {
        ASSERT_TRUE(window_->shown());
        SDL_Window* w = theWindow();
        ASSERT_TRUE(w);
        SDL_GetWindowSize(w, &ww_, &wh_);
        rt_.stage().on(rt::events::MOUSE_DOWN, rec_.get(), &Recorder::down);
        rt_.stage().on(rt::events::MOUSE_MOVE, rec_.get(), &Recorder::move);
        rt_.stage().on(rt::events::MOUSE_UP, rec_.get(), &Recorder::up);
        rt_.stage().on(rt::events::KEY_DOWN, rec_.get(), &Recorder::key);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // Where a point of the window (in fractions of its size) lands on the stage.
    std::string stagePoint(double fx, double fy) const {
        auto lb = backends::fitStage(750, 1334, ww_, wh_);
        rt::Point p = lb.toStage(fx * ww_, fy * wh_);
        char buf[48];
        std::snprintf(buf, sizeof buf, " %.1f,%.1f", p.x, p.y);
        return buf;
    }
    void mouse(Uint32 type, double fx, double fy, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = static_cast<Sint32>(std::lround(fx * ww_));
            e.motion.y = static_cast<Sint32>(std::lround(fy * wh_));
        } else {
            e.button.which = which;
            e.button.button = button;
            e.button.x = static_cast<Sint32>(std::lround(fx * ww_));
            e.button.y = static_cast<Sint32>(std::lround(fy * wh_));
        }
        SDL_PushEvent(&e);
    }
    void finger(Uint32 type, SDL_FingerID id, float fx, float fy) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = fx;
        e.tfinger.y = fy;
        SDL_PushEvent(&e);
    }
    void quit() {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }
    // Runs the loop until the quit event (or a deadline that fails the test).
    void runToQuit() {
        quit();
        backends::LoopOptions o;
        o.quitAfterMs = 5000;
        Uint64 t0 = SDL_GetTicks64();
        EXPECT_EQ(window_->run(o), 0);
        EXPECT_LT(SDL_GetTicks64() - t0, 4000u) << "the quit event did not end the loop";
    }

    rt::Runtime rt_{rt::RuntimeConfig{}};
    std::unique_ptr<backends::DesktopWindow> window_;
    std::shared_ptr<Recorder> rec_ = std::make_shared<Recorder>();
    int ww_ = 0, wh_ = 0;
};

}  // namespace

TEST_F(WindowInput, MouseAndFirstFingerBecomeStagePoints) {
    // Window points are picked on whole pixels, so the expected stage points use the same.
    auto px = [&](double f, int size) { return std::lround(f * size) / static_cast<double>(size); };
    mouse(SDL_MOUSEBUTTONDOWN, px(0.5, ww_), px(0.5, wh_));
    mouse(SDL_MOUSEMOTION, px(0.25, ww_), px(0.5, wh_));
    mouse(SDL_MOUSEBUTTONUP, px(0.25, ww_), px(0.5, wh_));
    mouse(SDL_MOUSEBUTTONDOWN, 0.1, 0.1, SDL_BUTTON_RIGHT);                    // not the primary button
    mouse(SDL_MOUSEBUTTONDOWN, 0.1, 0.1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // SDL's copy of a touch
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);  // a second finger while the first is down
    finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f);
    finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 8, 0.2f, 0.2f);
    finger(SDL_FINGERUP, 7, 0.5f, 0.75f);
    finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);  // after the first lifted, the next one counts
    finger(SDL_FINGERUP, 8, 0.1f, 0.1f);
    runToQuit();
    const std::vector<std::string> expected = {
        "down" + stagePoint(px(0.5, ww_), px(0.5, wh_)),
        "move" + stagePoint(px(0.25, ww_), px(0.5, wh_)),
        "up" + stagePoint(px(0.25, ww_), px(0.5, wh_)),
        "down" + stagePoint(0.5, 0.25),
        "move" + stagePoint(0.5, 0.5),
        "up" + stagePoint(0.5, 0.75),
        "down" + stagePoint(0.1, 0.1),
        "up" + stagePoint(0.1, 0.1),
    };
    EXPECT_EQ(rec_->log, expected);
    EXPECT_EQ(stagePoint(0.5, 0.5), " 375.0,667.0");  // the window's middle is the stage's
}

TEST_F(WindowInput, TypingAndEnterReachTheFocusedField) {
    auto field = std::make_shared<rt::TextField>();
    rt::TextData f;
    f.input = true;
    f.restrict = "0-9";
    f.maxChars = 3;
    f.width = 200;
    f.height = 60;
    field->setFormat(f);
    rt_.stage().addChild(field);
    rt_.stage().setFocus(field.get());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "4a2");
    SDL_PushEvent(&text);
    for (SDL_Keycode k : {SDLK_RETURN, SDLK_KP_ENTER, SDLK_BACKSPACE, SDLK_F1}) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = k;
        SDL_PushEvent(&key);
    }
    runToQuit();
    EXPECT_EQ(field->text(), "4");
    EXPECT_EQ(rec_->log, (std::vector<std::string>{"key 13", "key 13", "key 8"}));
}

// With nothing due the loop may sleep for a minute here: only a due delay and input can wake it
// sooner, and each must.
TEST_F(WindowInput, TheLoopSleepsUntilADueDelayOrInput) {
    std::atomic<bool> ran{false};
    rt_.delay(200, {}, [&] {
        rec_->log.push_back("delay");
        ran = true;
    });
    std::thread later([&] {
        while (!ran) SDL_Delay(10);  // the delay has run; the loop sleeps again
        SDL_Delay(100);
        mouse(SDL_MOUSEBUTTONDOWN, 0.5, 0.5);
        quit();
    });
    backends::LoopOptions o;
    o.quitAfterMs = 60000;
    o.longestSleepMs = 60000;
    EXPECT_EQ(window_->run(o), 0);
    later.join();
    EXPECT_LT(rt_.now(), 30000) << "the loop slept through them";
    EXPECT_EQ(rec_->log, (std::vector<std::string>{"delay", "down" + stagePoint(0.5, 0.5)}));
}
