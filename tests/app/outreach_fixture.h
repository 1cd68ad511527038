#pragma once
// Shared by the outreach tests: the about screen opened as a parent opens it, the gate's
// numbers chosen by the test, and taps that prove the tapped object really takes the input.
#include <deque>
#include <string>
#include <vector>

#include "app/ui/credits_screen.h"
#include "app/ui/parental_gate.h"
#include "app_fixture.h"
#include "rt/text.h"

namespace app::testing {

// Makes every gate draw the given numbers in turn (cycling); puts the default source back.
class GateNumbers {
public:
    explicit GateNumbers(std::vector<int> numbers) {
        auto queue = std::make_shared<std::deque<int>>(numbers.begin(), numbers.end());
        ParentalGate::setRandomSource([queue] {
            int n = queue->front();
            queue->pop_front();
            queue->push_back(n);
            return (n + 0.5) / 11.0;  // floor(r * 11) gives n back
        });
    }
    ~GateNumbers() { ParentalGate::setRandomSource(nullptr); }
    GateNumbers(const GateNumbers&) = delete;
    GateNumbers& operator=(const GateNumbers&) = delete;
};

class OutreachTest : public AppTest {
protected:
    void TearDown() override { ParentalGate::setRandomSource(nullptr); }

    // The book screen, the first-choice dialog closed, the about screen opened and wired.
    CreditsScreen& openAbout(const std::string& platform = "Android", bool waitForWiring = true) {
        launch(platform);
        openBook();
        h->tap("mcSelectionForChildren.closeBtn");
        h->advanceMs(50);
        EXPECT_TRUE(h->tap("mcHelp.btnHelp"));
        EXPECT_TRUE(Tarvel::creditWindow) << "the help button opened no about screen";
        h->advanceFrames(1);                   // the screen's first frame: snapshot and the 200 ms delay
        if (waitForWiring) h->advanceMs(600);  // wired, and faded in
        return *Tarvel::creditWindow;
    }

    // Taps the object at its centre after checking that nothing covers it there.
    void tapOn(rt::DisplayObject& target) {
        rt::Point p = h->centreOf(target);
        rt::DisplayObject* cover = h->coverOf(target);
        ASSERT_EQ(cover, nullptr) << h->pathOf(target) << " does not take the tap at its centre: " << h->pathOf(*cover)
                                  << " takes it";
        h->tap(p);
    }
    // Taps the object at a point of its own other than its centre (for an object whose middle
    // another part rightly covers), after checking that the object takes the hit there.
    void tapAtLocal(rt::DisplayObject& target, rt::Point local) {
        rt::Point p = target.localToGlobal(local);
        rt::DisplayObject* hit = h->stage().hitTarget(p);
        while (hit && hit != &target) hit = hit->parent();
        ASSERT_EQ(hit, &target) << h->pathOf(target) << " does not take the tap at (" << p.x << ", " << p.y << ")";
        h->tap(p);
    }
    void tapOn(rt::Container& parent, const std::string& path) {
        auto* target = parent.find(path);
        ASSERT_NE(target, nullptr) << path;
        tapOn(*target);
    }

    static rt::TextField& field(ParentalGate& gate, const char* name) {
        auto* f = gate.child<rt::TextField>(name);
        EXPECT_NE(f, nullptr) << name;
        return *f;
    }
    // What a parent does: tap the answer field, type, tap submit.
    void answer(ParentalGate& gate, const std::string& typed) {
        tapOn(field(gate, "txt3"));
        h->typeText(typed);
        tapOn(gate, "mcSubmit");
    }

    std::vector<std::string> opened() {
        std::vector<std::string> urls;
        for (auto& c : h->services().of("browser"))
            if (c.call == "open") urls.push_back(c.args.at(0));
        return urls;
    }
};

}  // namespace app::testing
