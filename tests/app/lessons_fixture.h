#pragma once
// Narrated pages driven as a child uses them: open a page, tap an item, let the frames run.
#include <string>

#include "app/lessons/narration_tables.h"
#include "app/lessons/narration_timeline.h"
#include "app_fixture.h"

namespace app::testing {

class LessonsTest : public AppTest {
protected:
    void SetUp() override {
        launch();
        openBookAtChapterList();
    }

    void showPage(int p) {
        goToPageByDialog(p);
        ASSERT_EQ(page(), p);
        h->audio().clearLog();
    }

    lessons::NarrationTimeline& timeline(const std::string& path) {
        return dynamic_cast<lessons::NarrationTimeline&>(h->get(path));
    }
    static const lessons::NarrationTable& tableOf(const lessons::NarrationTimeline& t) {
        EXPECT_NE(t.table(), nullptr) << t.name();
        return *t.table();
    }
    static int endOf(const lessons::NarrationTimeline& t, int k) { return tableOf(t).segmentEnds.at(k - 1); }
    static int labelOf(const lessons::NarrationTimeline& t, int k) { return lessons::segmentLabelFrame(tableOf(t), k); }

    // Taps item button k of the page's content clip, scrolling it into view first.
    void tapItem(int k) {
        const std::string path = "mcCon.clip.mcBtnCon.btn" + std::to_string(k);
        ASSERT_NE(h->find(path), nullptr) << path;
        scrollIntoView(h->get(path));
        ASSERT_TRUE(h->tap(path));
    }

    // Runs the frames until `t`, playing, has entered frame `frame`.
    void runTo(const lessons::NarrationTimeline& t, int frame) {
        ASSERT_GT(frame, t.currentFrame());
        h->advanceFrames(frame - t.currentFrame());
    }

    size_t starts(const std::string& asset) {
        size_t n = 0;
        for (auto& e : h->audio().log()) n += e.kind == rt::RecordingAudio::Entry::Kind::Start && e.asset == asset;
        return n;
    }
    bool playing(const std::string& asset) {
        for (auto& a : h->audio().playing())
            if (a == asset) return true;
        return false;
    }
    static std::string sound(const lessons::NarrationTimeline& t, int k) {
        return std::string(tableOf(t).name) + "_" + std::to_string(k);
    }
    static bool resting(const lessons::NarrationTimeline& t) { return t.currentFrame() == 1 && !t.isPlaying(); }

    // Taps the loop switch when it is not yet `on`; the switch takes one frame to turn.
    void setLooping(bool on) {
        if (Tarvel::LOOPING == on) return;
        h->tap("mcLoop");
        h->advanceFrames(1);
        ASSERT_EQ(Tarvel::LOOPING, on);
    }
};

}  // namespace app::testing
