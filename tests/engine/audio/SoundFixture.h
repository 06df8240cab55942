#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <span>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"

inline constexpr std::int16_t LOW = 1000;
inline constexpr std::int16_t HIGH = 8000;

/// A WAV file that holds one level, so that the mix shows which sounds are in it.
inline std::string steadyWave(std::int16_t level, double seconds = 0.05) {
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

    ~Sound() override { vx::audio().setVoiceRule(nullptr); }

    static void useVoices() {
        vx::audio().setVoiceRule([](const std::string& file) {
            if (file == "praise.wav") return vx::Audio::Voice::Remark;
            return file.find("line") != file.npos ? vx::Audio::Voice::Line : vx::Audio::Voice::None;
        });
    }

    /// What has started since the last call, once the mixer has played so long, the game
    /// stepping meanwhile.
    std::vector<std::string> heardWithin(double seconds) {
        if (clock == vx::Audio::Clock::Game) {
            for (long steps = std::max(stepsIn(seconds), 1L); steps > 0; --steps)
                vx::audio().step();
            return std::exchange(started, {});
        }
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        do {
            vx::audio().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < until);
        return std::exchange(started, {});
    }

    /// The left channel of what the mixer records from now on for so long, as 16-bit levels.
    std::vector<float> record(double seconds) {
        std::vector<float> left;
        if (clock == vx::Audio::Clock::Game) {
            for (long steps = stepsIn(seconds); steps > 0; --steps) {
                vx::audio().step();
                addLeft(vx::audio().getLastMix(), left);
            }
            return left;
        }
        // Past what the device and the file can have buffered.
        constexpr std::size_t LAG_BYTES = 32768;
        const std::size_t from = std::filesystem::file_size(recording) + LAG_BYTES;
        heardWithin(seconds);
        const std::string mix = vx::files().read(recording).value();
        if (mix.size() <= from) return left;
        std::vector<float> samples((mix.size() - from) / sizeof(float));
        std::memcpy(samples.data(), mix.data() + from, samples.size() * sizeof(float));
        addLeft(samples, left);
        return left;
    }

    /// Opens the device on the test's clock. On the game's, the driver plays silence and the
    /// mix is read as each step makes it.
    void useDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        vx::audio().open(clock);
    }

    /// Whether the mix that is recorded from now on comes to hold a sample for which the test
    /// holds. The mix moves on in step with the clock meanwhile.
    template <class Test>
    bool hearsA(Test test) const {
        constexpr int MOST_STEPS = 1000;
        if (clock == vx::Audio::Clock::Game) {
            for (int steps = 0; steps < MOST_STEPS; ++steps) {
                vx::audio().step();
                const std::span<const float> mix = vx::audio().getLastMix();
                if (!mix.empty() && test(mix.back() * 32768)) return true;
            }
            return false;
        }
        // More than the device and the file can have buffered.
        constexpr std::size_t LAG = 32768;
        const std::size_t from = std::filesystem::file_size(recording) + LAG;
        for (int tries = 0; tries < MOST_STEPS; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            vx::audio().step();
            const std::string mix = vx::files().read(recording).value();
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

    static long stepsIn(double seconds) { return std::lround(seconds / vx::STEP_SECONDS); }

    /// 16-bit levels.
    static void addLeft(std::span<const float> stereo, std::vector<float>& left) {
        for (std::size_t at = 0; at + 1 < stereo.size(); at += 2)
            left.push_back(stereo[at] * 32768);
    }

    /// Where `useDriver` opens the device; the card's own unless a test says otherwise.
    vx::Audio::Clock clock = vx::Audio::Clock::Device;
    const std::string recording = saves.path() / "mix.raw";
    std::vector<std::string> started;
    vx::Subscription subscription =
        vx::audio().started.connect([this](const std::string& file) { started.push_back(file); });
};

namespace vx {
inline void PrintTo(Audio::Clock clock, std::ostream* out) {
    *out << (clock == Audio::Clock::Game ? "the game's" : "the device's");
}
}  // namespace vx

/// The same behaviour of the mix whether the sound card or the game's steps move it on.
class SoundOnEachClock : public Sound, public testing::WithParamInterface<vx::Audio::Clock> {
public:
    static std::string nameOf(const testing::TestParamInfo<vx::Audio::Clock>& info) {
        return info.param == vx::Audio::Clock::Game ? "OnTheGamesClock" : "OnTheDevicesClock";
    }

protected:
    SoundOnEachClock() { clock = GetParam(); }
};
