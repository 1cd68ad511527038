#pragma once
// Runs the app headless on the real symbol library, the way a child or a parent uses it:
// launch, wait, tap. A restart keeps only what the app flushed to its store.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/book/book_me.h"
#include "app/book/page_dialog.h"
#include "app/register_classes.h"
#include "app/shell/constants.h"
#include "app/shell/tarvel.h"
#include "rt/rt.h"
#include "rt/testing/harness.h"

namespace app::testing {

class AppTest : public ::testing::Test {
protected:
    static std::shared_ptr<rt::Library> library() {
        static std::shared_ptr<rt::Library> lib = [] {
            auto l = rt::Library::load(LIBRARY_FILE);
            registerClasses(l->classes());
            return l;
        }();
        return lib;
    }

    // Starts the app and waits until the title screen is wired.
    void launch(const std::string& platform = "Android") {
        rt::testing::HarnessOptions options;
        options.library = library();
        options.registerClasses = &registerClasses;
        options.stores = stores;
        options.platform = platform;
        h = std::make_unique<rt::testing::Harness>(options);
        beforeStart();
        h->start("Tarvel");
        h->advanceMs(200);
    }
    // Hook for a test that must set the recording services before the document is made.
    virtual void beforeStart() {}

    // Ends the app and starts it again on what the store flushed.
    void restart(const std::string& platform = "Android") {
        h.reset();
        stores->restart();
        launch(platform);
    }

    // Play on the title screen, then the book screen's set-up and the dialogs' set-ups.
    void openBook() {
        ASSERT_TRUE(h->tap("btnPlay")) << "no Play button";
        h->advanceMs(300);
    }
    // The book on the chapter list, with book navigation on.
    void openBookAtChapterList() {
        openBook();
        ASSERT_TRUE(h->tap("mcSelectionForChildren.mcSelection2"));
        h->advanceMs(100);
    }

    Tarvel& doc() { return dynamic_cast<Tarvel&>(*h->rt().document()); }
    rt::Clip& con() { return dynamic_cast<rt::Clip&>(h->get("mcCon")); }
    int page() { return con().currentFrame(); }
    BookMe& bookMe() { return dynamic_cast<BookMe&>(h->get("mcCon.mcBookMe")); }
    std::string frameLabel(const std::string& path) {
        auto* clip = h->findAs<rt::Clip>(path);
        return clip ? clip->currentFrameLabel() : "<missing " + path + ">";
    }
    bool shown(const std::string& path) {
        auto* o = h->find(path);
        return o && o->visible();
    }

    // Opens a page through the page-number dialog, as a parent would.
    void goToPageByDialog(int target) {
        if (!shown("mcPageDialog")) h->tap("btnPage");
        h->advanceMs(150);
        auto& field = dynamic_cast<rt::TextField&>(h->get("mcPageDialog.txtPage"));
        field.setText(std::to_string(target));
        h->tap("mcPageDialog.btnGo");
        h->advanceMs(100);
    }

    // Taps a point of `path` other than its centre, after checking that the object takes the
    // hit there: for an object whose centre another shown object rightly covers.
    void tapAt(const std::string& path, rt::Point p) {
        rt::DisplayObject& o = h->get(path);
        rt::DisplayObject* hit = h->stage().hitTarget(p);
        while (hit && hit != &o) hit = hit->parent();
        ASSERT_EQ(hit, &o) << path << " does not take the hit at (" << p.x << ", " << p.y << ")";
        h->tap(p);
    }
    // The page-number dialog's dim backdrop, below its card (which covers the backdrop's centre).
    void tapPageDialogBackdrop() { tapAt("mcPageDialog.mcPopBg", {375, 1100}); }

    // Scrolls the page as a child does, a finger drag at a time, until the centre of `o` is
    // inside the page view between the bars. The finger rests before it lifts, so nothing is
    // thrown and the page stays where it was dragged.
    void scrollIntoView(const rt::DisplayObject& o) {
        constexpr double kViewTop = 100, kViewBottom = 1200, kMargin = 80, kStroke = 800;
        auto centreY = [&] {
            rt::Rect r = o.boundsIn(nullptr);
            return r.y + r.h / 2;
        };
        for (int stroke = 0; stroke < 10; ++stroke) {
            double y = centreY();
            if (y > kViewTop + kMargin && y < kViewBottom - kMargin) return;
            double dy = std::clamp((kViewTop + kViewBottom) / 2 - y, -kStroke, kStroke);
            // Above the narration card that shows at the foot of the view while an item speaks.
            rt::Point from{375, dy < 0 ? kViewTop + 900 : kViewTop + 100};
            h->press(from);
            for (int i = 1; i <= 10; ++i) {
                h->advanceMs(16);
                h->move({from.x, from.y + dy * i / 10});
            }
            h->advanceMs(300);
            h->release({from.x, from.y + dy});
            h->advanceMs(600);
        }
        ADD_FAILURE() << "\"" << o.name() << "\" cannot be scrolled into the page view";
    }

    size_t count(rt::RecordingAudio::Entry::Kind kind) {
        size_t n = 0;
        for (auto& e : h->audio().log()) n += e.kind == kind;
        return n;
    }
    size_t stopAlls() { return count(rt::RecordingAudio::Entry::Kind::StopAll); }

    nlohmann::json flushed(const std::string& key) {
        nlohmann::json all = stores->flushed(Constants::SHARED_OBJ_NAME);
        return all.is_object() && all.contains(key) ? all[key] : nlohmann::json();
    }

    std::shared_ptr<rt::MemoryStoreProvider> stores = std::make_shared<rt::MemoryStoreProvider>();
    std::unique_ptr<rt::testing::Harness> h;
};

}  // namespace app::testing
