/*
 * Checks that one voice speaks at a time, first on a bare queue and then through the audio engine.
 * The queue tests play the mixer's part themselves: they offer lines, end the one that speaks and
 * ask for the next. The engine tests play files and compare the names heard within a span of time,
 * or measure how long speech lasts in real time or in steps. The flag given with an offered line
 * matters only while another speaks: true lets it wait, false drops it.
 */
#include <gmock/gmock.h>

#include "engine/assets/Loader.h"
#include "engine/audio/Audio.h"
#include "engine/audio/VoiceQueue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "tests/engine/audio/SoundFixture.h"

using namespace vx;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Turn = VoiceQueue::Turn;

VoiceQueue::Line line(unsigned id, const std::string& file) {
    VoiceQueue::Line made;
    made.id = id;
    made.file = file;
    return made;
}

TEST(VoiceQueue, ALineWaitsItsTurnARemarkOnlySpeaksAtOnceAndNothingIsSaidTwice) {
    VoiceQueue voices;
    EXPECT_EQ(voices.offer(line(1, "story"), true), Turn::Now);
    EXPECT_EQ(voices.offer(line(2, "praise"), false), Turn::Never);
    EXPECT_EQ(voices.offer(line(3, "rules"), true), Turn::Later);
    EXPECT_EQ(voices.offer(line(4, "story"), true), Turn::Never);
    EXPECT_EQ(voices.offer(line(5, "rules"), true), Turn::Never);
    EXPECT_EQ(voices.next(), nullptr) << "the story still speaks";
    EXPECT_FALSE(voices.end(3)) << "a line that waits is cancelled";
    EXPECT_TRUE(voices.end(1));
    EXPECT_EQ(voices.next(), nullptr);
    EXPECT_FALSE(voices.isBusy());
    EXPECT_EQ(voices.offer(line(6, "praise"), false), Turn::Now);
}

TEST(VoiceQueue, ALineThatWaitsGoesWithTheScreenThatAskedForIt) {
    const RefPtr<Scene> first = new Scene, second = new Scene;
    VoiceQueue voices;
    // The screen and its flag are set together here, while the plain helper above leaves both at
    // their defaults.
    const auto from = [](unsigned id, const std::string& file, Scene* screen) {
        VoiceQueue::Line made = line(id, file);
        made.screen = screen;
        made.hasScreen = true;
        return made;
    };
    voices.offer(from(1, "story", first), true);
    voices.offer(from(2, "hint", first), true);
    voices.offer(from(3, "rules", second), true);
    // Drops "hint", which waits for the first scene, but spares "story", which came from that
    // scene too and is already being spoken. The next line is therefore "rules", although "hint"
    // was offered earlier.
    voices.keepTo(second);
    ASSERT_NE(voices.current(), nullptr) << "what speaks already speaks on";
    voices.end(1);
    ASSERT_NE(voices.next(), nullptr);
    EXPECT_EQ(voices.current()->file, "rules");
}

TEST_P(SoundOnEachClock, OneVoiceSpeaksAtATime) {
    useDriver("disk");
    useVoices();
    audio().playEffect("line1.wav");
    audio().playEffect("praise.wav");
    audio().playEffect("line2.wav");
    audio().playEffect("line1.wav");
    audio().playEffect("low.wav");
    EXPECT_THAT(heardWithin(0), ElementsAre("line1.wav", "low.wav"))
        << "the praise is left out, the second line waits, and the first is not said twice";
    // The first line must last beyond 0.3 seconds and end within the second after that, when the
    // waiting line begins.
    EXPECT_THAT(heardWithin(0.3), IsEmpty());
    EXPECT_THAT(heardWithin(1), ElementsAre("line2.wav"));
    EXPECT_THAT(heardWithin(1), IsEmpty());
    EXPECT_FALSE(audio().isSpeaking());
    EXPECT_NE(audio().playEffect("praise.wav"), 0u);
    EXPECT_THAT(heardWithin(0), ElementsAre("praise.wav")) << "nothing else speaks now";
}

TEST_F(Sound, AVoiceSpeaksUntilItsChannelEndsHoweverTheGameIsStepped) {
    useDriver("disk");
    useVoices();
    const auto begun = std::chrono::steady_clock::now();
    audio().playEffect("long_line.wav");
    // The steps take almost no real time, so the voice must still be speaking after them. A voice
    // timed by steps would have ended here.
    for (int step = 0; step < 600; ++step) audio().step();
    EXPECT_TRUE(audio().isSpeaking()) << "ten seconds of steps in no time";
    audio().playEffect("line1.wav");
    while (audio().isSpeaking()) heardWithin(0.01);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
    EXPECT_GT(took.count(), 3.5) << "both lines, as the mixer played them";
    EXPECT_LT(took.count(), 5);
}

TEST_F(Sound, OnTheGamesClockAVoiceSpeaksForItsLengthInStepsHoweverFastTheyCome) {
    // Down before the first line, both lines whole, and a step at each end.
    constexpr double MOST_SECONDS = 0.2 + 3 + 0.5 + 0.1;
    clock = Audio::Clock::Game;
    useDriver("dummy");
    useVoices();
    audio().playEffect("long_line.wav");
    audio().playEffect("line1.wav");
    long steps = 0;
    // The limit of ten seconds in steps turns a voice that never ends into a failed check instead
    // of an endless loop.
    for (; audio().isSpeaking() && steps < stepsIn(10); ++steps) audio().step();
    EXPECT_GT(steps * STEP_SECONDS, 3.5) << "both lines, as the steps mixed them";
    EXPECT_LT(steps * STEP_SECONDS, MOST_SECONDS);
}

TEST_P(SoundOnEachClock, ALineThatWaitsIsNotSaidOnceItIsStoppedOrItsScreenHasGone) {
    useDriver("disk");
    useVoices();
    for (const bool replaceScreen : {false, true}) {
        audio().playEffect("line1.wav");
        // The waiting line already has an id, so it can be stopped before it has made a sound.
        const Audio::EffectId waiting = audio().playEffect("line2.wav");
        if (replaceScreen) {
            stage().replace(Scene::create());
            player.step();
        } else {
            audio().stopEffect(waiting);
        }
        EXPECT_THAT(heardWithin(1.2), ElementsAre("line1.wav")) << replaceScreen;
        EXPECT_FALSE(audio().isSpeaking());
    }
}

}  // namespace
