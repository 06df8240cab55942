#include <gmock/gmock.h>

#include <cstring>
#include <numbers>
#include <random>
#include <set>
#include <thread>

#include "engine/assets/Loader.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Limiter.h"
#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"

using namespace vx;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr std::int16_t LOW = 1000;
constexpr std::int16_t HIGH = 8000;

/// A WAV file that holds one level, so that the mix shows which sounds are in it.
std::string steadyWave(std::int16_t level, double seconds = 0.05) {
    constexpr int RATE = 44100;
    const int SAMPLES = static_cast<int>(RATE * seconds);
    const auto bytes = [](int value, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += static_cast<char>(value >> (8 * i));
        return text;
    };
    std::string wave = "RIFF" + bytes(36 + 2 * SAMPLES, 4) + "WAVEfmt " + bytes(16, 4) +
                       bytes(1, 2) + bytes(1, 2) + bytes(RATE, 4) + bytes(2 * RATE, 4) +
                       bytes(2, 2) + bytes(16, 2) + "data" + bytes(2 * SAMPLES, 4);
    for (int i = 0; i < SAMPLES; ++i) wave += bytes(level, 2);
    return wave;
}

class Sound : public EngineTest {
protected:
    Sound() {
        writeFile("low.wav", steadyWave(LOW));
        writeFile("high.wav", steadyWave(HIGH));
        for (const char* line : {"line1.wav", "line2.wav", "praise.wav"})
            writeFile(line, steadyWave(LOW, 0.5));
        writeFile("long_line.wav", steadyWave(LOW, 3));
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    }

    ~Sound() override { audio().setVoiceRule(nullptr); }

    static void useVoices() {
        audio().setVoiceRule([](const std::string& file) {
            if (file == "praise.wav") return Audio::Voice::Remark;
            return file.find("line") != file.npos ? Audio::Voice::Line : Audio::Voice::None;
        });
    }

    /// What has started since the last call, once the mix has moved on so far.
    std::vector<std::string> heardAfter(double seconds) {
        audio().step(seconds);
        return std::exchange(started, {});
    }

    void useDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        audio().open();
    }

    /// Whether the mix that is recorded from now on comes to hold a sample for which the test
    /// holds. The mix moves on in step with the clock meanwhile.
    template <class Test>
    bool hearsA(Test test) const {
        // More than the device and the file can have buffered.
        constexpr std::size_t LAG = 32768;
        const std::size_t from = std::filesystem::file_size(recording) + LAG;
        for (int tries = 0; tries < 1000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            audio().step(0.01);
            const std::string mix = files().read(recording).value();
            if (mix.size() < from) continue;
            float newest = 0;
            std::memcpy(&newest, mix.data() + mix.size() - sizeof newest, sizeof newest);
            if (test(newest * 32768)) return true;
        }
        return false;
    }

    bool hears(double level) const {
        constexpr double TOLERANCE = 4;
        return hearsA([=](double sample) { return std::abs(sample - level) <= TOLERANCE; });
    }

    const std::string recording = saves.path() / "mix.raw";
    std::vector<std::string> started;
    Subscription subscription =
        audio().started.connect([this](const std::string& file) { started.push_back(file); });
};

TEST_F(Sound, EffectsAndMusicAreHeardInTheMix) {
    useDriver("disk");
    const Audio::EffectId high = audio().playEffect("high.wav", true);
    EXPECT_TRUE(hears(HIGH));
    audio().playMusic("low.wav", true);
    audio().setEffectsVolume(0.5f);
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

TEST_F(Sound, AStaleIdLeavesTheNextEffectOnItsChannelAlone) {
    useDriver("disk");
    const Audio::EffectId old = audio().playEffect("high.wav", true);
    audio().stopEffect(old);
    audio().playEffect("low.wav", true);
    audio().stopEffect(old);
    audio().stopEffect(0);
    EXPECT_TRUE(hears(LOW));
}

TEST_F(Sound, AFloodOfEffectsSparesALoop) {
    useDriver("disk");
    std::set ids{audio().playEffect("low.wav", true)};
    for (int i = 0; i < 100; ++i) ids.insert(audio().playEffect("high.wav"));
    EXPECT_THAT(ids, SizeIs(101));
    EXPECT_FALSE(ids.contains(0));
    EXPECT_TRUE(hears(LOW));
}

TEST_F(Sound, AnEffectIsReadOnceUntilItIsUnloaded) {
    audio().preloadEffect("low.wav");
    std::filesystem::remove(resources.path() / "low.wav");
    EXPECT_NE(audio().playEffect("low.wav"), 0u);
    audio().unloadEffect("low.wav");
    EXPECT_EQ(audio().playEffect("low.wav"), 0u);
}

TEST_F(Sound, ReleasingFreesTheEffectsThatNothingPlaysNorPreloaded) {
    useDriver("disk");
    audio().preloadEffect("high.wav");
    audio().playEffect("long_line.wav", true);
    audio().playEffect("low.wav");
    for (const char* file : {"high.wav", "long_line.wav", "low.wav"})
        std::filesystem::remove(resources.path() / file);
    EXPECT_TRUE(hears(LOW)) << "the short effect is over, the loop plays on";
    audio().releaseUnusedEffects();
    EXPECT_EQ(audio().playEffect("low.wav"), 0u);
    EXPECT_NE(audio().playEffect("high.wav"), 0u);
    EXPECT_NE(audio().playEffect("long_line.wav"), 0u);
}

TEST_F(Sound, TheEffectsPlayedLongestAgoAreFreedOnceTheyTakeTooMuch) {
    // 24 seconds in all, which take 8.5 MB in float, against the 6 MB that are kept.
    constexpr int CLIPS = 8;
    useDriver("disk");
    const auto clip = [](int index) { return "clip" + std::to_string(index) + ".wav"; };
    for (int index = 0; index < CLIPS; ++index) {
        writeFile(clip(index), steadyWave(LOW, 3));
        audio().stopEffect(audio().playEffect(clip(index)));
    }
    for (int index = 0; index < CLIPS; ++index)
        std::filesystem::remove(resources.path() / clip(index));
    EXPECT_NE(audio().playEffect(clip(CLIPS - 1)), 0u);
    EXPECT_EQ(audio().playEffect(clip(0)), 0u);
}

TEST_F(Sound, AnEffectDecodedInTheBackgroundIsReadyWhenItIsFirstPlayed) {
    useDriver("disk");
    for (const char* file : {"low.wav", "absent.wav"}) audio().preloadEffectAsync(file);
    loader().waitForWork();
    player.wait(0.02);
    std::filesystem::remove(resources.path() / "low.wav");
    EXPECT_NE(audio().playEffect("low.wav", true), 0u) << "the decoded sound was not kept";
    EXPECT_TRUE(hears(LOW));
    EXPECT_THAT(log.missingAssets(), IsEmpty()) << "a missing file is logged when it is played";
    EXPECT_EQ(audio().playEffect("absent.wav"), 0u);
    EXPECT_THAT(log.missingAssets(), SizeIs(1));
}

TEST_F(Sound, WhatAScreenHadDecodedAheadOutlastsTheBudgetUntilItsPicturesGo) {
    constexpr int CLIPS = 8;  // 24 seconds in all, against the 6 MB that are kept
    useDriver("disk");
    const auto clip = [](int index) { return "clip" + std::to_string(index) + ".wav"; };
    for (int index = 0; index <= CLIPS; ++index) writeFile(clip(index), steadyWave(LOW, 3));
    audio().preloadEffectAsync(clip(0));
    loader().waitForWork();
    player.wait(0.02);
    for (int index = 1; index <= CLIPS; ++index)
        audio().stopEffect(audio().playEffect(clip(index)));
    std::filesystem::remove(resources.path() / clip(0));
    EXPECT_NE(audio().playEffect(clip(0)), 0u);
    audio().stopAllEffects();
    audio().releaseUnusedEffects();
    EXPECT_EQ(audio().playEffect(clip(0)), 0u);
}

TEST_F(Sound, AnEffectDecodedForADeviceThatClosedIsDropped) {
    useDriver("disk");
    audio().preloadEffectAsync("low.wav");
    useDriver("disk");
    player.wait(0.02);
    std::filesystem::remove(resources.path() / "low.wav");
    EXPECT_EQ(audio().playEffect("low.wav"), 0u);
}

TEST_F(Sound, AMissingOrDamagedFileLogsOneLine) {
    writeFile("noise.mp3", "this is no sound at all");
    writeFile("empty.mp3", "");
    for (const char* file : {"absent.mp3", "noise.mp3", "empty.mp3"}) {
        log.clear();
        audio().preloadEffect(file);
        EXPECT_EQ(audio().playEffect(file), 0u);
        EXPECT_THAT(log.missingAssets(), SizeIs(1)) << file;
        audio().playMusic(file, true);
        EXPECT_FALSE(audio().isMusicPlaying());
        EXPECT_THAT(log.missingAssets(), SizeIs(2)) << file;
    }
    EXPECT_THAT(started, IsEmpty());
}

TEST_F(Sound, GoesThroughTheSameMotionsWithoutADevice) {
    for (const char* driver : {"dummy", "none"}) {
        useDriver(driver);
        started.clear();
        audio().playMusic("low.wav", true);
        audio().pauseMusic();
        EXPECT_FALSE(audio().isMusicPlaying());
        audio().resumeMusic();
        EXPECT_TRUE(audio().isMusicPlaying());
        audio().stopMusic();
        audio().resumeMusic();
        EXPECT_FALSE(audio().isMusicPlaying());
        EXPECT_NE(audio().playEffect("high.wav"), 0u);
        EXPECT_EQ(audio().playEffect("absent.mp3"), 0u);
        EXPECT_THAT(started, ElementsAre("low.wav", "high.wav"));
    }
    EXPECT_THAT(log.linesWith("no audio device"), SizeIs(1));
}

TEST_F(Sound, OneVoiceSpeaksAtATime) {
    useDriver("disk");
    useVoices();
    const std::vector<std::string> none;
    audio().playEffect("line1.wav");
    audio().playEffect("praise.wav");
    audio().playEffect("line2.wav");
    audio().playEffect("line1.wav");
    audio().playEffect("low.wav");
    EXPECT_THAT(heardAfter(0), ElementsAre("line1.wav", "low.wav"))
        << "the praise is left out, the second line waits, and the first is not said twice";
    EXPECT_EQ(heardAfter(0.4), none);
    EXPECT_THAT(heardAfter(0.2), ElementsAre("line2.wav"));

    const Audio::EffectId cancelled = audio().playEffect("line1.wav");
    audio().stopEffect(cancelled);
    EXPECT_EQ(heardAfter(1), none);
    EXPECT_THAT(heardAfter(0), IsEmpty());
    EXPECT_NE(audio().playEffect("praise.wav"), 0u);
    EXPECT_THAT(heardAfter(0), ElementsAre("praise.wav")) << "nothing else speaks now";
}

TEST_F(Sound, EverythingButTheVoiceIsTurnedDownWhileItSpeaks) {
    useDriver("disk");
    useVoices();
    audio().playEffect("high.wav", true);
    EXPECT_TRUE(hears(HIGH));
    audio().playEffect("long_line.wav");
    audio().step(1);
    EXPECT_TRUE(hears(LOW + HIGH * std::lround(0.1 * 128) / 128.0));
    audio().step(3);
    EXPECT_TRUE(hears(HIGH)) << "and up again when it is over";
}

TEST_F(Sound, ATuneFadesIntoTheNext) {
    useDriver("disk");
    audio().playMusic("low.wav", true);
    EXPECT_TRUE(hears(LOW));
    audio().playMusic("high.wav", true);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_TRUE(hearsA([](double sample) { return sample > 50 && sample < LOW - 50; }))
        << "the first fades out";
    EXPECT_TRUE(hearsA([](double sample) { return sample > LOW + 50 && sample < HIGH - 50; }))
        << "the next fades in";
    EXPECT_TRUE(hears(HIGH));
}

TEST(Limiter, HoldsAnySumUnderFullScaleAndLetsAQuietOneBy) {
    constexpr int RATE = 44100;
    std::mt19937 random(1);
    std::uniform_real_distribution<float> level(-1, 1);
    Limiter limiter(2, RATE);
    std::vector<float> loud(2 * RATE);
    for (std::size_t i = 0; i < loud.size(); ++i) {
        // Bursts of many sounds at once, with clicks on top.
        const bool burst = (i / 4000) % 2 == 1;
        loud[i] = burst ? 6 * level(random) + (i % 997 == 0 ? 30 : 0) : 0.1f * level(random);
    }
    std::vector<float> limited = loud;
    for (std::size_t at = 0; at < limited.size(); at += 2048)
        limiter.process(limited.data() + at,
                        std::min<std::size_t>(1024, (limited.size() - at) / 2));
    for (float sample : limited) ASSERT_LE(std::abs(sample), Limiter::CEILING);

    limiter.reset();
    std::vector<float> quiet(2 * 4096);
    for (std::size_t i = 0; i < quiet.size(); ++i)
        quiet[i] = 0.8f * static_cast<float>(std::sin(i * 0.01));
    std::vector<float> passed = quiet;
    limiter.process(passed.data(), passed.size() / 2);
    const std::size_t late = 2 * limiter.getDelay();
    for (std::size_t i = 0; i + late < quiet.size(); ++i)
        ASSERT_FLOAT_EQ(passed[i + late], quiet[i]);
}

}  // namespace
