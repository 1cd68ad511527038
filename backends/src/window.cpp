/*
 * Runs the application in an SDL window. Each turn of the loop feeds pending events to the
 * runtime, lets it make a pass, and draws the stage into a Cairo surface whose changed part is
 * uploaded to a texture and presented; then it sleeps until something is due. Pointer positions
 * travel the other way, from window points through drawable pixels to stage coordinates. The
 * surface and texture follow the drawable's size, and a new pair forces a full draw.
 */
#include "backends/window.h"

#include <algorithm>
#include <cstdio>

#include <SDL.h>
#include <cairo.h>

#include "backends/frame.h"
#include "backends/renderer.h"
#include "backends/snapshot.h"
#include "backends/spawn.h"
#include "event_wait.h"

namespace backends {

namespace {}  // namespace

struct DesktopWindow::Impl {
    rt::Runtime& rt;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    SDL_Texture* texture = nullptr;
    cairo_surface_t* surface = nullptr;
    int outW = 0, outH = 0;
    Renderer renderer;
    // Holds on to the renderer, so it must be declared after it.
    StageFrame frame{renderer};
    bool forceDraw = true;
    bool quit = false;
    // Meaningful only while fingerDown is true.
    SDL_FingerID finger = 0;
    bool fingerDown = false;
    int draws = 0;  // frames drawn so far

    explicit Impl(rt::Runtime& r) : rt(r) {}
    // The texture belongs to the renderer and the renderer to the window, so they are destroyed in
    // that order.
    ~Impl() {
        if (surface) cairo_surface_destroy(surface);
        if (texture) SDL_DestroyTexture(texture);
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
    }

    double stageW() const { return rt.stage().stageWidth(); }
    double stageH() const { return rt.stage().stageHeight(); }

    void open(const std::string& title) {
        int w = 375, h = 667;
        SDL_Rect usable;
        // Takes 92% of the usable height and derives the width from the stage's proportions: with
        // 1000 usable and a 400 by 800 stage, the window is 460 by 920. The size above remains
        // when the bounds are unknown or too small.
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 200) {
            h = static_cast<int>(usable.h * 0.92);
            w = static_cast<int>(h * stageW() / stageH());
        }
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            std::fprintf(stderr, "window: %s\n", SDL_GetError());
            return;
        }
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
        // Falls back to software when no vsync renderer can be made. If both fail the window stays
        // open, but ensureSurface returns false and nothing is drawn.
        if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!sdl) std::fprintf(stderr, "window: no renderer: %s\n", SDL_GetError());
        SDL_StartTextInput();
    }

    // Matches the texture and the Cairo surface to the drawable's size in pixels.
    bool ensureSurface() {
        int w = 0, h = 0;
        if (!sdl || SDL_GetRendererOutputSize(sdl, &w, &h) != 0 || w <= 0 || h <= 0) return false;
        if (w == outW && h == outH && surface) return true;
        if (texture) SDL_DestroyTexture(texture);
        if (surface) cairo_surface_destroy(surface);
        texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        outW = w;
        outH = h;
        // The new surface and texture hold no earlier frame, so a partial update would leave the
        // rest of them unpainted.
        forceDraw = true;
        return texture != nullptr;
    }

    void draw() {
        rt::Stage& stage = rt.stage();
        if (!ensureSurface()) {
            stage.clearDirty();
            return;
        }
        // When no frame was drawn, nothing is uploaded or presented, and forceDraw keeps its value
        // for the next turn.
        if (!frame.draw(surface, stage, forceDraw)) return;
        forceDraw = false;
        PixelRect d = frame.lastDamage();
        SDL_Rect r{d.x, d.y, d.w, d.h};
        const int stride = cairo_image_surface_get_stride(surface);
        // The source pointer starts at the damaged rectangle's first pixel, 4 bytes a pixel: with
        // x 10, y 2 and a stride of 1600 it is 3240 bytes in.
        SDL_UpdateTexture(texture, &r, cairo_image_surface_get_data(surface) + d.y * stride + d.x * 4, stride);
        // SDL does not promise to keep the back buffer after a present, so the whole texture is
        // copied even when a small part changed.
        SDL_RenderClear(sdl);
        SDL_RenderCopy(sdl, texture, nullptr, nullptr);
        SDL_RenderPresent(sdl);
        ++draws;
    }

    // Window coordinates (points) to stage coordinates, through the drawable's pixels.
    rt::Point toStage(double wx, double wy) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        int pw = outW, ph = outH;
        // Before the first surface exists, window points stand in for pixels.
        if (pw <= 0 || ph <= 0) {
            pw = ww;
            ph = wh;
        }
        Letterbox lb = fitStage(stageW(), stageH(), pw, ph);
        // With a 400-point window on an 800-pixel drawable, x = 100 becomes pixel 200 before the
        // letterbox is undone. The max guards against division by zero.
        return lb.toStage(wx * pw / std::max(ww, 1), wy * ph / std::max(wh, 1));
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED)
                    forceDraw = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also reports touches as mouse events; those are skipped here because
                // handleFinger already passes them on.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    rt.pointerDown(toStage(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) rt.pointerMove(toStage(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    rt.pointerUp(toStage(e.button.x, e.button.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                handleFinger(e.tfinger, e.type);
                break;
            case SDL_TEXTINPUT:
                rt.textInput(e.text.text);
                break;
            case SDL_KEYDOWN:
                handleKey(e.key.keysym.sym);
                break;
            default:
                break;
        }
    }

    // Only the first finger down counts, until it lifts.
    void handleFinger(const SDL_TouchFingerEvent& f, uint32_t type) {
        if (!window) return;
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        // SDL gives finger positions as fractions of the window, so 0.5 in a 400-point window is
        // 200.
        rt::Point p = toStage(f.x * ww, f.y * wh);
        if (type == SDL_FINGERDOWN) {
            if (fingerDown) return;
            fingerDown = true;
            finger = f.fingerId;
            rt.pointerDown(p);
        } else if (fingerDown && f.fingerId == finger) {
            if (type == SDL_FINGERMOTION) {
                rt.pointerMove(p);
            } else {
                fingerDown = false;
                rt.pointerUp(p);
            }
        }
    }

    // Keypad Enter is named explicitly because its keycode carries the scancode bit, which the
    // last branch turns away along with arrows and function keys. Keys with a character pass their
    // keycode on: the A key gives 97.
    void handleKey(SDL_Keycode sym) {
        if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER)
            rt.keyDown(13, 13);
        else if (sym == SDLK_BACKSPACE)
            rt.keyDown(8, 8);
        else if (sym > 0 && !(sym & SDLK_SCANCODE_MASK))
            rt.keyDown(static_cast<uint32_t>(sym), static_cast<uint32_t>(sym));
    }
};

DesktopWindow::DesktopWindow(rt::Runtime& rt, std::string title) : impl_(std::make_unique<Impl>(rt)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "window: %s\n", SDL_GetError());
        // The window stays null, and shown() reports that to the caller.
        return;
    }
    impl_->open(title);
}

DesktopWindow::~DesktopWindow() {
    // The window, renderer and texture must be destroyed while SDL's video subsystem is still up.
    impl_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

bool DesktopWindow::shown() const { return impl_->window != nullptr; }

// Returns 0 on a normal end, or 1 when the requested screenshot cannot be saved. Negative
// deadlines and draw counts in the options are ignored.
int DesktopWindow::run(const LoopOptions& o) {
    Impl& w = *impl_;
    const uint64_t start = SDL_GetTicks64();
    auto now = [&] { return static_cast<double>(SDL_GetTicks64() - start); };
    EventWait waiter(shown());
    SDL_Event e;
    while (!w.quit && !w.rt.quitRequested()) {
        while (SDL_PollEvent(&e)) w.handle(e);
        if (w.quit) break;
        double t = now();
        // The pass comes after the events and before the draw, so input shows in the same turn's
        // frame.
        w.rt.pass(t);
        reapChildren();
        w.draw();
        if (o.screenshotAfterMs >= 0 && t >= o.screenshotAfterMs) {
            CairoSnapshotter snap;
            // Draws the stage afresh at its own size, so the window's size and letterbox do not
            // affect the picture.
            auto bmp = snap.snapshot(w.rt.stage(), static_cast<int>(w.stageW()), static_cast<int>(w.stageH()));
            bool ok = savePng(*bmp, o.screenshotPath);
            if (!ok) std::fprintf(stderr, "screenshot: cannot write %s\n", o.screenshotPath.c_str());
            return ok ? 0 : 1;
        }
        if (o.quitAfterMs >= 0 && t >= o.quitAfterMs) break;
        if (o.quitAfterDraws >= 0 && w.draws >= o.quitAfterDraws) break;
        // Sleep until the next delay, the next tick while something moves, an option's
        // deadline, or the next event.
        double due = w.rt.nextWake();
        if (o.screenshotAfterMs >= 0) due = std::min(due, o.screenshotAfterMs);
        if (o.quitAfterMs >= 0) due = std::min(due, o.quitAfterMs);
        // The clock is read again, so time spent in the pass and the draw comes off the sleep: due
        // at 1016 and now 1006 leaves 10 ms. Something overdue gives 0.
        double wait = std::clamp(due - now(), 0.0, o.longestSleepMs);
        // Less than a millisecond would be cut to 0, so the loop goes straight round instead.
        if (wait >= 1 && waiter.wait(e, static_cast<int>(wait))) w.handle(e);
    }
    return 0;
}

}  // namespace backends
