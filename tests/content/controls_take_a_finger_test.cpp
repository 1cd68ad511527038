// Every control takes a finger at its centre: on the title screen, the first choice, every page
// of the book (scrolled into view where it lies outside the page view), the page-number dialog,
// the bookmark list, the about screen and the parental gates, in each label language and on
// both platform reports. A control is anything with a tap, click or press handler; it may be
// covered only by a dialog that is shown over it, never by a text or a decoration.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <rt/rt.h>
#include <rt/testing/harness.h>

#include "app/register_classes.h"
#include "app/ui/credits_screen.h"

namespace {

constexpr double kViewTop = 100, kViewBottom = 1200;  // the page view between the bars
constexpr double kMargin = 60;

bool listensForPresses(const rt::DisplayObject& o) {
    for (const char* type : {rt::events::TOUCH_TAP, rt::events::CLICK, rt::events::MOUSE_DOWN, rt::events::TOUCH_BEGIN})
        if (o.hasEventListener(type)) return true;
    return false;
}

// The layers that rightly cover what lies under them while they are shown.
bool isDialog(const rt::DisplayObject& o) {
    static const std::set<std::string> names{"mcSelectionForChildren", "mcPageDialog", "mcParenalControl",
                                             "mcWinBookList"};
    return names.count(o.name()) || dynamic_cast<const app::CreditsScreen*>(&o);
}

class ControlWalk {
public:
    ControlWalk(rt::testing::Harness& h, std::string run) : h_(h), run_(std::move(run)) {}

    // Checks every shown control on the stage now; `where` names the screen in a fault.
    void check(const std::string& where) {
        std::vector<std::weak_ptr<rt::Object>> controls;
        collect(h_.stage(), controls);
        std::vector<const rt::DisplayObject*> dialogs;
        findDialogs(h_.stage(), dialogs);
        for (auto& weak : controls) {
            auto keep = weak.lock();
            auto* o = dynamic_cast<rt::DisplayObject*>(keep.get());
            if (!o || !shownOnStage(*o)) continue;  // a scroll may have changed the page
            if (isBackdrop(*o)) continue;
            if (underADialog(*o, dialogs)) continue;
            if (insidePage(*o)) {
                // A shown dialog stops the drags that would bring the control into the view.
                if (!dialogs.empty() && !insideView(*o)) continue;
                scrollIntoView(*o);
            }
            stepIntoStripWindow(*o);
            rt::DisplayObject* cover = h_.coverOf(*o);
            ++checked;
            if (!cover) continue;
            rt::Point c = h_.centreOf(*o);
            faults.push_back(run_ + ", " + where + ": \"" + h_.pathOf(*o) + "\" at (" + std::to_string(int(c.x)) +
                             ", " + std::to_string(int(c.y)) + ") is covered by \"" + h_.pathOf(*cover) + "\"");
        }
    }

    int checked = 0;
    std::vector<std::string> faults;

private:
    static bool shownOnStage(const rt::DisplayObject& o) {
        for (const rt::DisplayObject* a = &o; a; a = a->parent())
            if (!a->visible()) return false;
        return o.onStage();
    }
    static bool dialogContains(const rt::DisplayObject& dialog, const rt::DisplayObject& o) {
        auto* c = dynamic_cast<const rt::Container*>(&dialog);
        return c && c->contains(&o);
    }

    // A backdrop, as large as the screen, takes the taps around a dialog's card; its centre is
    // the card's.
    static bool isBackdrop(const rt::DisplayObject& o) {
        rt::Rect r = o.boundsIn(nullptr);
        return r.w >= 740 && r.h >= 1100;
    }
    void findDialogs(const rt::DisplayObject& o, std::vector<const rt::DisplayObject*>& out) const {
        if (!o.visible()) return;
        if (isDialog(o)) out.push_back(&o);
        if (auto* c = dynamic_cast<const rt::Container*>(&o))
            for (auto& child : c->children()) findDialogs(*child, out);
    }
    // Whether a shown dialog (that does not hold `o`) lies over the centre of `o`.
    bool underADialog(const rt::DisplayObject& o, const std::vector<const rt::DisplayObject*>& dialogs) const {
        rt::Point c = h_.centreOf(o);
        for (auto* d : dialogs)
            if (!dialogContains(*d, o) && d->hitsArea(c, d->globalMatrix())) return true;
        return false;
    }

    void collect(rt::DisplayObject& o, std::vector<std::weak_ptr<rt::Object>>& out) {
        if (!o.visible()) return;  // deliberately hidden, with everything in it
        // The page's content clip hears presses for its scroller: a finger drags it anywhere.
        bool pageContent = &o == h_.find("mcCon.clip");
        if (&o != &h_.stage() && !pageContent && listensForPresses(o)) out.push_back(o.weak_from_this());
        if (auto* c = dynamic_cast<rt::Container*>(&o))
            for (auto& child : c->children()) collect(*child, out);
    }

    bool insidePage(const rt::DisplayObject& o) const {
        auto* page = h_.find("mcCon.clip");
        auto* c = dynamic_cast<rt::Container*>(page);
        return c && c->contains(&o);
    }

    bool insideView(const rt::DisplayObject& o) const {
        double y = h_.centreOf(o).y;
        return y > kViewTop + kMargin && y < kViewBottom - kMargin;
    }

    // Drags the page as a child does until the centre of `o` lies inside the page view. The
    // finger rests before it lifts, so nothing is thrown.
    void scrollIntoView(const rt::DisplayObject& o) {
        for (int stroke = 0; stroke < 12; ++stroke) {
            if (insideView(o)) return;
            double y = h_.centreOf(o).y;
            double dy = std::clamp((kViewTop + kViewBottom) / 2 - y, -800.0, 800.0);
            rt::Point from{20, dy < 0 ? kViewBottom - 150 : kViewTop + 150};
            h_.press(from);
            for (int i = 1; i <= 10; ++i) {
                h_.advanceMs(16);
                h_.move({from.x, from.y + dy * i / 10});
            }
            h_.advanceMs(300);
            h_.release({from.x, from.y + dy});
            h_.advanceMs(600);
        }
    }

    // A writing strip slides behind a window; its Previous and Next bring an item into it.
    void stepIntoStripWindow(const rt::DisplayObject& o) {
        const rt::DisplayObject* strip = &o;
        while (strip && strip->name() != "topScroller") strip = strip->parent();
        if (!strip || !strip->mask() || !strip->parent()) return;
        const std::string page = h_.pathOf(*strip->parent());
        for (const char* step : {".btnPrev", ".btnNext"})
            for (int i = 0; i < 20 && !insideWindow(o, *strip->mask()); ++i) h_.tap(page + step);
    }
    bool insideWindow(const rt::DisplayObject& o, const rt::DisplayObject& window) const {
        rt::Point c = h_.centreOf(o);
        rt::Rect w = window.boundsIn(nullptr);
        return c.x > w.x && c.x < w.x + w.w;
    }

    rt::testing::Harness& h_;
    std::string run_;
};

// Walks one run of the app as a child and a parent would, checking each screen it reaches.
void walkTheApp(rt::testing::Harness& h, ControlWalk& walk, const std::string& lang) {
    ASSERT_NE(h.start("Tarvel"), nullptr);
    h.advanceMs(200);
    ASSERT_TRUE(h.tap("mcLang." + lang));
    h.advanceMs(100);
    walk.check("title screen");
    ASSERT_TRUE(h.tap("btnPlay"));
    h.advanceMs(400);
    walk.check("first choice");
    ASSERT_TRUE(h.tap("mcSelectionForChildren.mcSelection2"));
    h.advanceMs(300);

    auto* con = h.findAs<rt::Clip>("mcCon");
    ASSERT_NE(con, nullptr);
    for (int page = 1; page <= con->totalFrames(); ++page) {
        if (page > 1) {
            con->gotoAndStop(page);  // as a chapter button or a bookmark row does
            h.advanceMs(600);        // delayed tools and the scroller's attachment
        }
        walk.check("page " + std::to_string(page));
    }

    // The last page's more-apps gate, then the dialogs and screens over the book.
    ASSERT_TRUE(h.tap("mcCon.mcPage.mcMoreApps"));
    h.advanceMs(100);
    walk.check("the more-apps gate");
    h.tap("mcCon.mcPage.mcMoreApps.mcParenalControl.btnClose");
    h.advanceMs(100);
    h.tap("btnPage");
    h.advanceMs(300);
    ASSERT_TRUE(h.get("mcPageDialog").visible());
    walk.check("the page-number dialog");
    h.tap(rt::Point{375, 1100});  // the dim backdrop below the dialog's card
    h.advanceMs(100);
    ASSERT_TRUE(h.tap("mcCon.mcBookMe.btnBookmarks"));
    h.advanceMs(300);
    ASSERT_TRUE(h.tap("mcCon.mcBookMe.mcWinBookList.btnAddBookMark"));
    h.advanceMs(300);
    walk.check("the bookmark list");
    ASSERT_TRUE(h.tap("mcCon.mcBookMe.mcWinBookList.btnCloseBookMarkWin"));
    h.advanceMs(300);
    ASSERT_TRUE(h.tap("mcHelp.btnHelp"));
    h.advanceMs(1000);
    walk.check("the about screen");
    auto& doc = dynamic_cast<rt::Container&>(*h.rt().document());
    auto* about = dynamic_cast<app::CreditsScreen*>(doc.getChildAt(doc.numChildren() - 1));
    ASSERT_NE(about, nullptr);
    auto* link = about->getChildByName("btnIslamicApps");
    ASSERT_NE(link, nullptr);
    h.tap(h.centreOf(*link));  // its gate comes up over the screen
    h.advanceMs(300);
    walk.check("the about screen's gate");
}

}  // namespace

TEST(ControlsTakeAFinger, EveryShownControlTakesTheHitAtItsCentre) {
    auto lib = rt::Library::load(LIBRARY_FILE);
    app::registerClasses(lib->classes());
    for (const char* platform : {"Android", "iOS"}) {
        for (const char* lang : {"btnUrdu", "btnEnglish", "btnHindi"}) {
            const std::string run = std::string(platform) + " " + lang;
            SCOPED_TRACE(run);
            rt::testing::Harness h{{.library = lib, .platform = platform}};
            ControlWalk walk(h, run);
            walkTheApp(h, walk, lang);
            std::string shownFaults;
            for (size_t i = 0; i < walk.faults.size() && i < 40; ++i) shownFaults += walk.faults[i] + "\n";
            EXPECT_TRUE(walk.faults.empty())
                << walk.faults.size() << " controls do not take a finger at their centre:\n"
                << shownFaults;
            EXPECT_GT(walk.checked, 173 * 8) << "every page has its bar buttons at least";
        }
    }
}
