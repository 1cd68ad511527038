// A child's random hands over every screen: taps anywhere and on what shows, presses, drags,
// presses and releases without their pair, keys, typed text (invalid UTF-8 too), waits and
// restarts. After each event no address has opened unless a shown gate held its right answer;
// every few events the store is what the app may keep. The seed is printed; set
// TOVRIKA_MONKEY_SEED to repeat a run and TOVRIKA_MONKEY_EVENTS for a longer one.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/book/chapter_list.h"
#include "app/shell/local_store.h"
#include "app/ui/credits_screen.h"
#include "app/ui/parental_gate.h"
#include "app/writing/color_picker.h"
#include "app/writing/width_picker.h"
#include "app/writing/writing_canvas.h"
#include "app_fixture.h"

namespace app::testing {
namespace {

// The fallback stands in for a variable that is unset, empty or not wholly a number.
uint32_t envNumber(const char* name, uint32_t fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    unsigned long n = std::strtoul(v, &end, 10);
    // strtoul leaves end at the first character it could not read, so "500" is taken while "500x"
    // and "x" both give the fallback.
    return end && !*end ? static_cast<uint32_t>(n) : fallback;
}

// One listener out of the six types is enough. Only the object itself is asked, so a child whose
// parent does the listening does not count.
bool takesTaps(const rt::DisplayObject& o) {
    for (const char* type : {rt::events::TOUCH_TAP, rt::events::CLICK, rt::events::MOUSE_DOWN, rt::events::MOUSE_UP,
                             rt::events::TOUCH_BEGIN, rt::events::TOUCH_END})
        if (o.hasEventListener(type)) return true;
    return false;
}

// Every shown object below `from` (depth first), hidden branches skipped.
template <class Visit>
void forEachShown(rt::DisplayObject& from, Visit&& visit) {
    // An explicit stack of raw pointers: children are pushed in order and popped from the back, so
    // the last child and its whole branch come before its earlier siblings. The visitor must not
    // remove objects, since pointers still waiting here would dangle.
    std::vector<rt::DisplayObject*> todo{&from};
    while (!todo.empty()) {
        rt::DisplayObject* o = todo.back();
        todo.pop_back();
        if (!o->visible()) continue;
        visit(*o);
        if (auto* c = dynamic_cast<rt::Container*>(o))
            for (auto& child : c->children()) todo.push_back(child.get());
    }
}

// Every choice of the hands is drawn from the one generator rng, so the seed settles the whole
// sequence. Adding, dropping or reordering a single draw shifts all later ones, and a seed noted
// earlier then replays a different run.
class Monkey : public AppTest {
protected:
    // The random source is set on the class rather than on one gate, so the seeded one would
    // outlive this test. Resetting it here also covers a run that an assertion ended early.
    void TearDown() override { ParentalGate::setRandomSource(nullptr); }

    // The stage is 750 by 1334; alsoOutside widens the range by 60 on every side, to -60..810 and
    // -60..1394. The braces in the return fix the order of the draws, x before y, which plain
    // function arguments would not.
    rt::Point randomPoint(bool alsoOutside) {
        std::uniform_real_distribution<double> x(alsoOutside ? -60 : 0, alsoOutside ? 810 : 750);
        std::uniform_real_distribution<double> y(alsoOutside ? -60 : 0, alsoOutside ? 1394 : 1334);
        return {x(rng), y(rng)};
    }
    // Gives 0 to n - 1. n must be at least 1, so callers with a list check that it is not empty
    // first.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // The centre of a shown control's bounds, as a finger aims at what it sees; null if none.
    std::optional<rt::Point> visibleControl() {
        std::vector<rt::Point> centres;
        // Overlap is not looked at: a control lying under a dialog is still a candidate, and the
        // tap then goes to whatever takes that point.
        forEachShown(h->stage(), [&](rt::DisplayObject& o) {
            if (!o.mouseEnabled() || !takesTaps(o)) return;
            rt::Rect r = o.boundsIn(nullptr);
            rt::Point c{r.x + r.w / 2, r.y + r.h / 2};
            if (r.w > 0 && r.h > 0 && c.x >= 0 && c.x <= 750 && c.y >= 0 && c.y <= 1334) centres.push_back(c);
        });
        if (centres.empty()) return std::nullopt;
        // Each control has the same chance whatever its size, so small buttons are hit far more
        // often than by random points.
        return centres[below(static_cast<int>(centres.size()))];
    }

    // The pointers hold only until the tree changes, so the list is gathered afresh for each use.
    std::vector<ParentalGate*> shownGates() {
        std::vector<ParentalGate*> gates;
        forEachShown(h->stage(), [&](rt::DisplayObject& o) {
            if (auto* g = dynamic_cast<ParentalGate*>(&o)) gates.push_back(g);
        });
        return gates;
    }
    // The text goes through the gate's own readAnswer before it is compared with the product: for
    // 7 and 8 it must read as 56. A gate without the field counts as unanswered.
    static bool holdsRightAnswer(ParentalGate& g) {
        auto* field = g.child<rt::TextField>("txt3");
        return field && ParentalGate::readAnswer(field->text()) == g.randomRounded1 * g.randomRounded2;
    }

    std::string randomText() {
        // Joined pieces can form longer numbers or new byte sequences. The null byte needs its
        // explicit length, as the bare literal would become an empty string.
        static const std::vector<std::string> pieces = {
            "0",          "7",    "12",   "100",      "0042",         "999999999999", "-3",
            "+",          " ",    "a",    "Z",        "\u0627",       "\u06A9",       "\u0915",
            "\U0001F34E", "\xff", "\xc3", "\xe0\x80", "\xed\xa0\x80", "\x80\x80",     std::string("\0", 1),
            "\r",         "\n",   "\t",   "\x1b"};
        std::string s;
        for (int n = 1 + below(4); n > 0; --n) s += pieces[below(static_cast<int>(pieces.size()))];
        return s;
    }

    // The screens the hands have reached, by what shows.
    void noteScreens() {
        // The chain records at most one screen per object, names being tried before types.
        forEachShown(h->stage(), [&](rt::DisplayObject& o) {
            if (o.name() == "btnPlay")
                seen.insert("title");
            else if (o.name() == "mcCon")
                seen.insert("book");
            else if (o.name() == "mcSelectionForChildren")
                seen.insert("first-choice dialog");
            else if (o.name() == "mcWinBookList")
                seen.insert("bookmark list");
            else if (dynamic_cast<ChapterList*>(&o))
                seen.insert("chapter list");
            else if (dynamic_cast<PageDialog*>(&o))
                seen.insert("page dialog");
            else if (dynamic_cast<writing::WritingCanvasPage*>(&o))
                seen.insert("writing canvas");
            else if (dynamic_cast<writing::ColorPicker*>(&o) || dynamic_cast<writing::WidthPicker*>(&o))
                seen.insert("writing pickers");
            else if (dynamic_cast<CreditsScreen*>(&o))
                seen.insert("about screen");
            else if (dynamic_cast<ParentalGate*>(&o))
                seen.insert("gate");
        });
    }

    // The store as the app keeps it, live and as last flushed.
    void checkStore(int event) {
        // A failed ASSERT returns only from this lambda, so the caller has to ask for the failure
        // itself. A key that is absent passes; only a value that is present is judged.
        auto check = [&](const nlohmann::json& s, const char* which) {
            ASSERT_TRUE(s.is_object()) << which << " store at event " << event << ": " << s.dump();
            if (auto it = s.find(local_store::KEY_LANG); it != s.end()) {
                ASSERT_TRUE(*it == "ur" || *it == "en" || *it == "hi")
                    << which << " lang at event " << event << ": " << *it;
            }
            if (auto it = s.find(local_store::KEY_BOOKMARKS); it != s.end()) {
                // Indexes run from 0 to 173 while pages are numbered from 1, so entry 0 belongs to
                // no page and must stay false.
                ASSERT_TRUE(it->is_array() && it->size() == 174) << which << " bookmarks at event " << event;
                for (auto& b : *it) ASSERT_TRUE(b.is_boolean()) << which << " bookmarks at event " << event;
                ASSERT_EQ((*it)[0], false) << which << " bookmark 0 at event " << event;
            }
        };
        // The live and flushed copies can differ between flushes, so each is checked on its own;
        // one that is null is skipped.
        if (auto live = stores->open(Constants::SHARED_OBJ_NAME)) check(live->data(), "live");
        nlohmann::json flushed = stores->flushed(Constants::SHARED_OBJ_NAME);
        if (!flushed.is_null()) check(flushed, "flushed");
    }

    // A running total, so the loop compares it with the previous round's value.
    size_t addressesOpened() { return h->services().count("browser", "open"); }

    std::mt19937 rng;
    std::set<std::string> seen;
    std::map<std::string, int> done;  // events by kind
};

TEST_F(Monkey, RandomHandsOverEveryScreen) {
    const uint32_t seed = envNumber("TOVRIKA_MONKEY_SEED", std::random_device{}());
    const int events = static_cast<int>(envNumber("TOVRIKA_MONKEY_EVENTS", 20000));
    std::printf("monkey: seed %u, %d events (TOVRIKA_MONKEY_SEED=%u repeats this run)\n", seed, events, seed);
    // Flushed at once, so the seed is already out if a crash ends the process.
    std::fflush(stdout);
    RecordProperty("seed", std::to_string(seed));
    rng.seed(seed);
    // Set before launch, so that the gates' numbers follow the seed from the start.
    ParentalGate::setRandomSource(ParentalGate::seededSource(seed));
    launch();
    size_t opened = 0, openedInAll = 0;

    for (int event = 0; event < events; ++event) {
        bool rightAnswerShown = false;
        // Read before the event, because a tap that opens an address may also close the gate. It
        // reads what the field really holds, so typing an answer counts only from the next round
        // on.
        for (ParentalGate* g : shownGates()) rightAnswerShown = rightAnswerShown || holdsRightAnswer(*g);

        // Shares in thousandths: 200 to 479 is 28% for controls, and 997 to 999 restarts about 60
        // times in 20000 events.
        const int roll = below(1000);
        std::string kind;
        if (roll < 200) {
            kind = "tap anywhere";
            h->tap(randomPoint(true));
        } else if (roll < 480) {
            kind = "tap a control";
            if (auto p = visibleControl()) h->tap(*p);
        } else if (roll < 530) {
            kind = "press";
            h->press(randomPoint(false));
        } else if (roll < 580) {
            kind = "move";
            h->move(randomPoint(true));
        } else if (roll < 630) {
            kind = "release";
            h->release(randomPoint(true));
        } else if (roll < 710) {
            kind = "drag";
            rt::Point from = randomPoint(false), to = randomPoint(true);
            h->press(from);
            // Takes 2 to 11 steps. With n = 4, a drag from x 100 to 300 moves through 150, 200,
            // 250 and 300, ending where the release happens.
            for (int i = 1, n = 2 + below(10); i <= n; ++i) {
                h->advanceMs(16);
                h->move({from.x + (to.x - from.x) * i / n, from.y + (to.y - from.y) * i / n});
            }
            h->release(to);
        } else if (roll < 740) {
            kind = "key";
            // The bound in below(12) must match the length of this table.
            static const uint32_t codes[] = {13, 8, 27, 9, 32, 48, 55, 57, 65, 0x627, 0xFFFF, 0};
            h->key(codes[below(12)], static_cast<uint32_t>(below(300)));
        } else if (roll < 780) {
            kind = "type";
            h->typeText(randomText());
        } else if (roll < 800) {
            // A parent's hands: the right product into a shown gate's focused field.
            kind = "answer a gate";
            if (auto gates = shownGates(); !gates.empty())
                h->typeText(std::to_string(gates.front()->randomRounded1 * gates.front()->randomRounded2));
        } else if (roll < 997) {
            // Mostly short: the frames waited are most of the run's cost; a few long waits let
            // narration, fades and delayed wiring finish.
            kind = "wait";
            // Rolls 800 to 986 wait up to 200 ms; only 987 to 996, one event in a hundred, may
            // wait up to 3000.
            h->advanceMs(std::uniform_real_distribution<double>(16, roll < 987 ? 200 : 3000)(rng));
        } else {
            kind = "restart";
            openedInAll += addressesOpened() - opened;
            restart();
            // The count is expected to begin again at 0 after a restart; keeping the old value
            // would make the comparison below fail.
            opened = 0;
        }
        ++done[kind];
        // Lets work due in the next 16 ms run before the count is read, so that its effect is
        // charged to this event.
        h->advanceMs(16);

        const size_t nowOpened = addressesOpened();
        // If opened is 2 and the count is now 3, the round passes only when a gate held its
        // product beforehand.
        ASSERT_TRUE(nowOpened == opened || rightAnswerShown)
            << "an address opened at event " << event << " (" << kind
            << ") with no gate showing its right answer; seed " << seed;
        openedInAll += nowOpened - opened;
        opened = nowOpened;
        if (event % 8 == 0) {
            checkStore(event);
            noteScreens();
            // Without this the loop would run on after a failed store check, which leaves only its
            // own function.
            if (HasFatalFailure()) FAIL() << "seed " << seed;
        }
    }

    std::string reached, counts;
    for (auto& s : seen) reached += (reached.empty() ? "" : ", ") + s;
    for (auto& [k, n] : done) counts += (counts.empty() ? "" : ", ") + k + " " + std::to_string(n);
    // The screens reached are only reported, not asserted, and are sampled every eighth event, so
    // a short run or a briefly shown screen may leave gaps.
    std::printf("monkey: %d events (%s); screens reached: %s; addresses opened past a gate: %zu\n", events,
                counts.c_str(), reached.c_str(), openedInAll);
}

}  // namespace
}  // namespace app::testing
