#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>

#include "engine/audio/Audio.h"
#include "host/Folders.h"
#include "tests/support/GameTest.h"
#include "tools/players/Dentist.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

constexpr int RATE = 44100;
using Samples = std::vector<float>;

/// Steps the game no faster than real time, as the sound card plays it.
class PacedPlayer : public Player {
protected:
    void stepEngine(Engine::Rasterise rasterise) override {
        using Clock = std::chrono::steady_clock;
        if (steps++ == 0) begun = Clock::now();
        std::this_thread::sleep_until(begun + std::chrono::duration<double>(steps * STEP_SECONDS));
        Player::stepEngine(rasterise);
    }

private:
    long steps = 0;
    std::chrono::steady_clock::time_point begun;
};

/// A file decoded to mono at the mix's rate.
Samples decode(const fs::path& file) {
    const std::string command = "ffmpeg -v error -i '" + file.string() + "' -f f32le -ac 1 -ar " +
                                std::to_string(RATE) + " -";
    Samples decoded;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::array<float, 4096> block;
    while (const std::size_t count = fread(block.data(), sizeof(float), block.size(), pipe.get()))
        decoded.insert(decoded.end(), block.begin(), block.begin() + count);
    return decoded;
}

/// Keeps 1 to 4 kHz, where speech carries its words, falling 24 dB an octave outside.
Samples speechBand(const Samples& signal) {
    struct Biquad {
        double b0, b1, b2, a1, a2;
    };
    const auto design = [](double frequency, bool highPass) {
        const double w = 2 * std::numbers::pi * frequency / RATE;
        const double alpha = std::sin(w) / std::numbers::sqrt2;
        const double cos = std::cos(w);
        const double a0 = 1 + alpha;
        const double edge = highPass ? (1 + cos) / 2 : (1 - cos) / 2;
        const double middle = highPass ? -(1 + cos) : 1 - cos;
        return Biquad{edge / a0, middle / a0, edge / a0, -2 * cos / a0, (1 - alpha) / a0};
    };
    Samples result = signal;
    for (const Biquad& filter :
         {design(1000, true), design(1000, true), design(4000, false), design(4000, false)}) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (float& sample : result) {
            const double y = filter.b0 * sample + filter.b1 * x1 + filter.b2 * x2 - filter.a1 * y1 -
                             filter.a2 * y2;
            x2 = std::exchange(x1, sample);
            y2 = std::exchange(y1, y);
            sample = static_cast<float>(y);
        }
    }
    return result;
}

double correlation(const Samples& mix, std::size_t at, const Samples& voice, std::size_t stride) {
    double sum = 0;
    for (std::size_t i = 0; i < voice.size() && at + i < mix.size(); i += stride)
        sum += static_cast<double>(mix[at + i]) * voice[i];
    return sum;
}

struct Praise {
    std::string file;
    std::size_t frame;  ///< Where the mix had got to when it started.
};

class RecordedMix : public GameTest {
protected:
    RecordedMix() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    }

    std::size_t framesRecorded() const {
        return fs::exists(recording) ? fs::file_size(recording) / (2 * sizeof(float)) : 0;
    }

    /// The mix as one channel, and its largest sample in either.
    std::pair<Samples, float> readRecording() const {
        std::ifstream in(recording, std::ios::binary);
        Samples stereo(fs::file_size(recording) / sizeof(float));
        in.read(reinterpret_cast<char*>(stereo.data()), stereo.size() * sizeof(float));
        Samples mono(stereo.size() / 2);
        float peak = 0;
        for (std::size_t i = 0; i < mono.size(); ++i) {
            mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
            peak = std::max({peak, std::abs(stereo[2 * i]), std::abs(stereo[2 * i + 1])});
        }
        return {mono, peak};
    }

    /// How far, in dB, the praise stands over everything else in the speech band while it speaks.
    static double marginOf(const Samples& mix, const Praise& praise) {
        const Samples voice = decode(findResourceFolder() / praise.file);
        // Where the praise lies in the mix: the device and the file hold a few buffers back.
        constexpr std::size_t EARLIEST = 4096, LATEST = 16384, STRIDE = 8;
        const std::size_t from = praise.frame > EARLIEST ? praise.frame - EARLIEST : 0;
        std::size_t best = from;
        for (std::size_t at = from; at < praise.frame + LATEST; at += STRIDE) {
            if (correlation(mix, at, voice, STRIDE) > correlation(mix, best, voice, STRIDE))
                best = at;
        }
        const std::size_t coarse = best;
        for (std::size_t at = coarse - STRIDE * 4; at < coarse + STRIDE * 4; ++at) {
            if (correlation(mix, at, voice, 1) > correlation(mix, best, voice, 1)) best = at;
        }
        if (best + voice.size() > mix.size()) return -100;

        const Samples heard(mix.begin() + best, mix.begin() + best + voice.size());
        const double gain = correlation(heard, 0, voice, 1) / correlation(voice, 0, voice, 1);
        Samples rest(voice.size());
        for (std::size_t i = 0; i < voice.size(); ++i) rest[i] = heard[i] - gain * voice[i];

        const Samples voiceBand = speechBand(voice), restBand = speechBand(rest);
        // While it speaks, after its lead of silence.
        const auto isHeard = [](float sample) { return std::abs(sample) > 0.01f; };
        const auto first = std::ranges::find_if(voice, isHeard) - voice.begin();
        const auto last =
            voice.rend() - std::ranges::find_if(voice.rbegin(), voice.rend(), isHeard);
        double voicePower = 0, restPower = 0;
        for (auto i = static_cast<std::size_t>(first); i < static_cast<std::size_t>(last); ++i) {
            voicePower += gain * gain * voiceBand[i] * voiceBand[i];
            restPower += restBand[i] * restBand[i];
        }
        return 10 * std::log10(voicePower / std::max(restPower, 1e-12));
    }

    TemporaryFolder saves;
    const fs::path recording = saves.path() / "mix.raw";
    PacedPlayer paced;
    Dentist dentist{paced};
    std::vector<Praise> praises;
    int chimes = 0;
    Subscription listening = audio().started.connect([this](const std::string& file) {
        if (file.starts_with("Sounds/Voice/")) praises.push_back({file, framesRecorded()});
        if (file == "Sounds/Public/done.mp3") ++chimes;
    });
};

TEST_F(RecordedMix, EveryPraiseStandsOutAndNothingClips) {
    start({.screen = "level1", .model = 1});
    ASSERT_TRUE(dentist.treatPatient());
    paced.wait(2);
    driver.reset();

    const auto [mix, peak] = readRecording();
    std::printf("%zu s recorded, %d chimes, peak %.3f\n", mix.size() / RATE, chimes, peak);
    EXPECT_LT(peak, 1.0f);
    EXPECT_GE(praises.size(), 3u);
    for (const Praise& praise : praises) {
        const double margin = marginOf(mix, praise);
        std::printf("%s at %.2f s: %+.1f dB over the rest in 1 to 4 kHz\n", praise.file.c_str(),
                    static_cast<double>(praise.frame) / RATE, margin);
        EXPECT_GE(margin, 8) << praise.file << " at frame " << praise.frame;
    }
}

}  // namespace
