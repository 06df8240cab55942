#include <gmock/gmock.h>

#include <cstring>
#include <set>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"

using namespace vx;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr std::int16_t LOW = 1000;
constexpr std::int16_t HIGH = 8000;

/// A WAV file that holds one level for 0.05 s, so that the mix shows which sounds are in it.
std::string steadyWave(std::int16_t level) {
    constexpr int RATE = 44100;
    constexpr int SAMPLES = RATE / 20;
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
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    }

    void useDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        audio().open();
    }

    /// Whether the mix that is recorded from now on comes to hold this level.
    bool hears(int level) const {
        constexpr int TOLERANCE = 4;
        // More than the device and the file can have buffered.
        constexpr std::size_t LAG = 16384;
        const std::size_t from = std::filesystem::file_size(recording) + LAG;
        for (int tries = 0; tries < 1000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const std::string mix = files().read(recording).value();
            if (mix.size() < from) continue;
            std::int16_t newest = 0;
            std::memcpy(&newest, mix.data() + mix.size() - sizeof newest, sizeof newest);
            if (std::abs(newest - level) <= TOLERANCE) return true;
        }
        return false;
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

}  // namespace
