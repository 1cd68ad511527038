// The recording audio: what tests read about sound on the virtual clock.
#include <gtest/gtest.h>

#include "rt/audio.h"

namespace {

using rt::RecordingAudio;

TEST(RecordingAudio, LogsStartsAndStopsWithTheTimeAndEndsTimedSounds) {
    double now = 0;
    // The clock is read through a reference to now, so assigning now moves time for the recorder.
    RecordingAudio audio([&] { return now; });
    audio.setDuration("short", 100);
    audio.setMissing("absent");
    rt::ChannelId a = audio.play("short");
    rt::ChannelId b = audio.play("endless");
    EXPECT_EQ(audio.play("absent"), 0u) << "a missing asset cannot start";
    EXPECT_NE(a, b);
    now = 99;
    EXPECT_TRUE(audio.isPlaying(a));
    // A sound of 100 ms started at 0 still plays at 99 and has ended at 100.
    now = 100;
    audio.update();
    EXPECT_FALSE(audio.isPlaying(a));
    EXPECT_EQ(audio.playing(), std::vector<std::string>{"endless"});
    audio.stop(a);  // already finished: nothing to log
    audio.stop(b);
    // Zero is the id that a failed play() returns, so stopping it must do nothing and log nothing.
    audio.stop(0);
    now = 150;
    audio.play("short");
    audio.stopAll();
    EXPECT_TRUE(audio.playing().empty());
    EXPECT_EQ(audio.started(), (std::vector<std::string>{"short", "endless", "short"}));
    using K = RecordingAudio::Entry::Kind;
    // The five entries are two starts at 0, the stop of endless at 100, then a start and a
    // stop-all at 150.
    ASSERT_EQ(audio.log().size(), 5u);
    EXPECT_EQ(audio.log()[2].kind, K::Stop);
    EXPECT_EQ(audio.log()[2].asset, "endless");
    EXPECT_DOUBLE_EQ(audio.log()[2].timeMs, 100);
    EXPECT_EQ(audio.log()[4].kind, K::StopAll);
    EXPECT_DOUBLE_EQ(audio.log()[4].timeMs, 150);
}

}  // namespace
