/*
 * Plays steady-level sounds and reads the mix back, so that the sum of the levels tells which
 * sounds are in it and how far each is turned down. Most cases run once on the device's clock and
 * once on the game's, through the suite instantiated below. The limiter is also tested alone, on
 * buffers made here.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <random>
#include <set>

#include "engine/assets/Loader.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/MixBus.h"
#include "tests/engine/audio/SoundFixture.h"

using namespace vx;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

TEST_P(SoundOnEachClock, EffectsAndMusicAreHeardInTheMix) {
    useDriver("disk");
    const Audio::EffectId high = audio().playEffect("high.wav", true);
    EXPECT_TRUE(hears(HIGH));
    audio().playMusic("low.wav", true);
    audio().setEffectsVolume(0.5f);
    // The effects' volume leaves the music alone: 8000 / 2 + 1000 gives 5000.
    EXPECT_TRUE(hears(HIGH / 2 + LOW));
    audio().pauseEffect(high);
    EXPECT_TRUE(hears(LOW));
    audio().resumeEffect(high);
    audio().pauseMusic();
    EXPECT_TRUE(hears(HIGH / 2));
    audio().unloadEffect("high.wav");
    EXPECT_TRUE(hears(0));
    audio().playMusic("low.wav", true);
    EXPECT_TRUE(hears(LOW)) << "a new track ends the pause";
}

TEST_P(SoundOnEachClock, AStaleIdLeavesTheNextEffectOnItsChannelAlone) {
    useDriver("disk");
    const Audio::EffectId old = audio().playEffect("high.wav", true);
    audio().stopEffect(old);
    audio().playEffect("low.wav", true);
    // The old id must no longer match, even if the new effect has taken over its channel. Zero is
    // what playEffect returns on failure, so stopping it must do nothing either.
    audio().stopEffect(old);
    audio().stopEffect(0);
    EXPECT_TRUE(hears(LOW));
}

TEST_P(SoundOnEachClock, AFloodOfEffectsSparesALoop) {
    useDriver("disk");
    std::set ids{audio().playEffect("low.wav", true)};
    for (int i = 0; i < 100; ++i) ids.insert(audio().playEffect("high.wav"));
    // The loop and the hundred short effects each get an id of their own, and none is refused with
    // 0. Once the short ones have run out, the loop alone is left at LOW.
    EXPECT_THAT(ids, SizeIs(101));
    EXPECT_FALSE(ids.contains(0));
    EXPECT_TRUE(hears(LOW));
}

TEST_P(SoundOnEachClock, GoesThroughTheSameMotionsWithoutADevice) {
    for (const char* driver : {"dummy", "none"}) {
        useDriver(driver);
        started.clear();
        audio().playMusic("low.wav", true);
        audio().pauseMusic();
        EXPECT_FALSE(audio().isMusicPlaying());
        audio().resumeMusic();
        EXPECT_TRUE(audio().isMusicPlaying());
        audio().stopMusic();
        // Stopping also forgets the pause, so a resume afterwards has nothing to bring back.
        audio().resumeMusic();
        EXPECT_FALSE(audio().isMusicPlaying());
        EXPECT_NE(audio().playEffect("high.wav"), 0u);
        EXPECT_EQ(audio().playEffect("absent.mp3"), 0u);
        EXPECT_THAT(started, ElementsAre("low.wav", "high.wav"));
    }
    EXPECT_THAT(log.linesWith("no audio device"), SizeIs(1));
}

TEST_F(Sound, OnTheGamesClockTheLimiterHoldsAFloodUnderFullScale) {
    // Every channel at once, over the ceiling together.
    constexpr int FLOOD = MixBus::CHANNELS;
    clock = Audio::Clock::Game;
    useDriver("dummy");
    for (int i = 0; i < FLOOD; ++i) audio().playEffect("line1.wav");
    // Shorter than the half second that line1.wav lasts, so the effects overlap for the whole
    // recording.
    const std::vector<float> mix = record(0.4);
    // The projection only ranks the samples and the result keeps its sign, which is why the checks
    // below take the absolute value again.
    const float peak = std::ranges::max(mix, {}, [](float sample) { return std::abs(sample); });
    EXPECT_LE(std::abs(peak), Limiter::CEILING * 32768);
    EXPECT_GT(std::abs(peak), Limiter::CEILING * 32768 * 0.9) << "the flood was heard";
}

/// The gain that turns a part of the mix down by so many dB.
double underBy(double db) {
    // An amplitude ratio: 20 dB gives 0.1, 26 dB about 0.05 and 30 dB about 0.032.
    return std::pow(10.0, -db / 20);
}

TEST_P(SoundOnEachClock,
       EverythingButTheVoiceIsTurnedDownWhileItSpeaksAndTheMoreWhatStartsUnderIt) {
    useDriver("disk");
    useVoices();
    audio().playEffect("high.wav", true);
    EXPECT_TRUE(hears(HIGH));
    audio().playEffect("long_line.wav");
    // The loop was already playing when the voice began, so it goes down by 26 dB: 1000 + 8000 *
    // 0.05 is about 1401.
    EXPECT_TRUE(hears(LOW + HIGH * underBy(26)));
    audio().stopAllEffects();
    audio().playEffect("long_line.wav");
    audio().playEffect("high.wav", true);
    // Started under the voice, the same loop goes down by 30 dB, to about 1253 in all.
    EXPECT_TRUE(hears(LOW + HIGH * underBy(30)));
    EXPECT_TRUE(hears(HIGH)) << "and up again when it is over";
}

TEST_P(SoundOnEachClock, TheMusicGoesDownSmoothlyAndFullyBeforeAVoiceAndUpAfterIt) {
    constexpr std::size_t FIVE_MS = 44100 / 200;
    constexpr double STEP = 300;  // a voice's LOW coming or going, and no duck's sample
    useDriver("disk");
    useVoices();
    audio().playMusic("high.wav", true);
    EXPECT_TRUE(hears(HIGH));
    audio().playEffect("line1.wav");
    const std::vector<float> mix = record(1.8);

    // The first sample after `from` that leaps by more than STEP, upwards for a `by` of 1 and
    // downwards for -1. Without such a leap it is the size of the mix, and a search from there
    // returns the size again, so the one assertion on voiceTo catches a failure of any of the
    // three searches.
    const auto jump = [&](std::size_t from, double by) {
        for (std::size_t i = from + 1; i < mix.size(); ++i)
            if ((mix[i] - mix[i - 1]) * by > STEP) return i;
        return mix.size();
    };
    const std::size_t downFrom =
        std::ranges::find_if(mix, [](float sample) { return sample < HIGH - 10; }) - mix.begin();
    const std::size_t voiceFrom = jump(downFrom, 1), voiceTo = jump(voiceFrom, -1);
    ASSERT_LT(voiceTo, mix.size()) << "the voice was not heard whole";
    // The last sample before the voice: the music has reached 8000 * 0.1 = 800 by then, so the
    // voice waits for the duck.
    EXPECT_NEAR(mix[voiceFrom - 1], HIGH * underBy(20), 4) << "fully down before the voice";
    EXPECT_NEAR(mix[voiceTo - 1], HIGH * underBy(20) + LOW, 4);
    EXPECT_NEAR(mix.back(), HIGH, 4) << "and up again after it";
    // Without the voice, the music alone: nowhere does it move by 1 dB in 5 ms.
    const auto music = [&](std::size_t i) {
        return mix[i] - (i >= voiceFrom && i < voiceTo ? LOW : 0);
    };
    for (std::size_t i = downFrom; i + FIVE_MS < mix.size(); ++i) {
        // Only samples on the same side of the voice's start, and below of its end, are compared.
        if (i < voiceFrom && i + FIVE_MS >= voiceFrom) continue;
        if (i < voiceTo && i + FIVE_MS >= voiceTo) continue;
        // Measured as a ratio, since a quiet passage shows a jump sooner: from 800, a move to 890
        // is 0.93 dB and passes, while one to 900 is 1.02 dB and fails.
        ASSERT_LT(std::abs(20 * std::log10(music(i + FIVE_MS) / music(i))), 1)
            << "at " << i << " of " << mix.size();
    }
}

// For the tests of every file here.
INSTANTIATE_TEST_SUITE_P(, SoundOnEachClock,
                         testing::Values(Audio::Clock::Device, Audio::Clock::Game),
                         SoundOnEachClock::nameOf);

TEST(Limiter, HoldsAnySumUnderFullScaleAndLetsAQuietOneBy) {
    constexpr int RATE = 44100;
    std::mt19937 random(1);
    std::uniform_real_distribution<float> level(-1, 1);
    Limiter limiter(2, RATE);
    std::vector<float> loud(2 * RATE);
    for (std::size_t i = 0; i < loud.size(); ++i) {
        // Bursts of many sounds at once, with clicks on top.
        const bool burst = (i / 4000) % 2 == 1;
        // Floats 4000 to 7999 form the first burst, with levels up to 6 and a click of 30 added at
        // 4985 and every 997 floats after it. The stretches between stay within 0.1, so the
        // limiter has to react and recover again and again.
        loud[i] = burst ? 6 * level(random) + (i % 997 == 0 ? 30 : 0) : 0.1f * level(random);
    }
    std::vector<float> limited = loud;
    // The buffer is interleaved stereo, so 2048 floats are 1024 frames. The last block is shorter,
    // 68 frames, and the limiter must carry its state from one block to the next.
    for (std::size_t at = 0; at < limited.size(); at += 2048)
        limiter.process(limited.data() + at,
                        std::min<std::size_t>(1024, (limited.size() - at) / 2));
    for (float sample : limited) ASSERT_LE(std::abs(sample), Limiter::CEILING);

    // Clears what the loud signal left behind, which would otherwise show in the quiet one.
    limiter.reset();
    std::vector<float> quiet(2 * 4096);
    for (std::size_t i = 0; i < quiet.size(); ++i)
        quiet[i] = 0.8f * static_cast<float>(std::sin(i * 0.01));
    std::vector<float> passed = quiet;
    limiter.process(passed.data(), passed.size() / 2);
    // The delay counts frames and the buffer floats, hence the 2. Past that shift the quiet signal
    // must come out unchanged.
    const std::size_t late = 2 * limiter.getDelay();
    for (std::size_t i = 0; i + late < quiet.size(); ++i)
        ASSERT_FLOAT_EQ(passed[i + late], quiet[i]);
}

}  // namespace
