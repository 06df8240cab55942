#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>

#include "engine/audio/Audio.h"
#include "host/Folders.h"
#include "tests/support/GameTest.h"
#include "tools/players/Dentist.h"
#include "tools/players/Gamer.h"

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

/// A voice that started, and where the mix had got to then.
struct Said {
    std::string file;
    std::size_t frame;
};

/// How far a voice stands over the rest of the mix in 1 to 4 kHz: over the whole line, and in the
/// worst of its 100 ms windows that carry a syllable.
struct Margins {
    double line = -100;
    double worstSyllable = -100;
    int syllables = 0;
};

/// Every window within this much of the line's loudest carries a syllable.
constexpr double SYLLABLE_WITHIN_DB = 10;
constexpr std::size_t WINDOW = RATE / 10;

double decibels(double power, double over) {
    return 10 * std::log10(std::max(power, 1e-12) / std::max(over, 1e-12));
}

/// The short-term loudness, in LUFS, of a stereo recording every 100 ms from so many seconds on,
/// by EBU R128 as ffmpeg measures it; windows of near silence left out.
std::vector<double> shortTermLoudness(const fs::path& recording, double fromSeconds) {
    constexpr double SILENT_LUFS = -70;
    constexpr double WINDOW_SECONDS = 3;
    const std::string command = "ffmpeg -nostats -v info -f f32le -ar " + std::to_string(RATE) +
                                " -ac 2 -i '" + recording.string() + "' -af ebur128 -f null - 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<double> levels;
    std::array<char, 512> line;
    while (fgets(line.data(), line.size(), pipe.get())) {
        double time = 0, momentary = 0, shortTerm = 0;
        const char* at = std::strstr(line.data(), " t: ");
        if (!at || std::sscanf(at, " t: %lf TARGET:%*d LUFS M: %lf S: %lf", &time, &momentary,
                               &shortTerm) != 3)
            continue;
        if (time >= fromSeconds + WINDOW_SECONDS && shortTerm > SILENT_LUFS)
            levels.push_back(shortTerm);
    }
    return levels;
}

double median(std::vector<double> values) {
    if (values.empty()) return -100;
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

/// Where every screen's mix stands during play.
constexpr double TARGET_LUFS = -20.4;
constexpr double LOUDNESS_TOLERANCE = 2;

class RecordedMix : public GameTest {
protected:
    RecordedMix() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    }

    /// On the sound card's own clock, in real time, so that the recording is what a child hears.
    void start(DriveOptions options) {
        options.soundClock = Audio::Clock::Device;
        GameTest::start(std::move(options));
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

    /// Where the voice lies in the mix: the device and the file hold a few buffers back, and a
    /// voice waits for the rest of the mix to go down.
    static std::size_t findVoice(const Samples& mix, const Samples& voice, std::size_t frame) {
        constexpr std::size_t EARLIEST = 4096, LATEST = 32768, STRIDE = 8;
        const std::size_t from = frame > EARLIEST ? frame - EARLIEST : 0;
        std::size_t best = from;
        for (std::size_t at = from; at < frame + LATEST; at += STRIDE) {
            if (correlation(mix, at, voice, STRIDE) > correlation(mix, best, voice, STRIDE))
                best = at;
        }
        const std::size_t coarse = best;
        for (std::size_t at = coarse - STRIDE * 4; at < coarse + STRIDE * 4; ++at) {
            if (correlation(mix, at, voice, 1) > correlation(mix, best, voice, 1)) best = at;
        }
        return best;
    }

    static Margins marginsOf(const Samples& mix, const Said& said) {
        const Samples voice = decode(findResourceFolder() / said.file);
        const std::size_t at = findVoice(mix, voice, said.frame);
        if (at + voice.size() > mix.size()) return {};

        const Samples heard(mix.begin() + at, mix.begin() + at + voice.size());
        const double gain = correlation(heard, 0, voice, 1) / correlation(voice, 0, voice, 1);
        Samples rest(voice.size());
        for (std::size_t i = 0; i < voice.size(); ++i) rest[i] = heard[i] - gain * voice[i];
        const Samples voiceBand = speechBand(voice), restBand = speechBand(rest);

        std::vector<std::pair<double, double>> windows;
        for (std::size_t from = 0; from + WINDOW <= voice.size(); from += WINDOW) {
            double voicePower = 0, restPower = 0;
            for (std::size_t i = from; i < from + WINDOW; ++i) {
                voicePower += gain * gain * voiceBand[i] * voiceBand[i];
                restPower += restBand[i] * restBand[i];
            }
            windows.emplace_back(voicePower, restPower);
        }
        double loudest = 0;
        for (const auto& [voicePower, restPower] : windows) loudest = std::max(loudest, voicePower);
        Margins margins{.line = 0, .worstSyllable = 100, .syllables = 0};
        double voiceSum = 0, restSum = 0;
        for (const auto& [voicePower, restPower] : windows) {
            if (decibels(loudest, voicePower) > SYLLABLE_WITHIN_DB) continue;
            ++margins.syllables;
            voiceSum += voicePower;
            restSum += restPower;
            margins.worstSyllable =
                std::min(margins.worstSyllable, decibels(voicePower, restPower));
        }
        margins.line = decibels(voiceSum, restSum);
        return margins;
    }

    /// Holds every voice that was said over the line and in each syllable, and the mix under
    /// full scale.
    void expectEveryVoiceClear(std::size_t leastVoices) {
        paced.wait(2);
        driver.reset();
        const auto [mix, peak] = readRecording();
        std::printf("%zu s recorded, peak %.3f\n", mix.size() / RATE, peak);
        EXPECT_LT(peak, 1.0f);
        EXPECT_GE(said.size(), leastVoices);
        for (const Said& line : said) {
            const Margins margins = marginsOf(mix, line);
            std::printf(
                "%s at %.2f s: %+.1f dB over the line, %+.1f dB in the worst of %d "
                "syllable windows\n",
                line.file.c_str(), static_cast<double>(line.frame) / RATE, margins.line,
                margins.worstSyllable, margins.syllables);
            EXPECT_GE(margins.line, 15) << line.file << " at frame " << line.frame;
            EXPECT_GE(margins.worstSyllable, 8) << line.file << " at frame " << line.frame;
        }
    }

    /// Holds the mix since play began at one loudness, and gives it.
    double expectTheLoudness(double fromSeconds, const std::string& screen) {
        const double loudness = median(shortTermLoudness(recording, fromSeconds));
        std::printf("%s: %.1f LUFS short-term median during play\n", screen.c_str(), loudness);
        EXPECT_NEAR(loudness, TARGET_LUFS, LOUDNESS_TOLERANCE) << screen;
        return loudness;
    }

    double secondsRecorded() const { return static_cast<double>(framesRecorded()) / RATE; }

    TemporaryFolder saves;
    const fs::path recording = saves.path() / "mix.raw";
    PacedPlayer paced;
    Dentist dentist{paced};
    Gamer gamer{paced};
    std::vector<Said> said;
    Subscription listening = audio().started.connect([this](const std::string& file) {
        if (file.starts_with("Sounds/Voice/") || file.starts_with("Levels/VoiceOver/"))
            said.push_back({file, framesRecorded()});
    });
};

class RecordedTreatment : public RecordedMix, public testing::WithParamInterface<int> {};

TEST_P(RecordedTreatment, EveryLineIsClearInEverySyllableAndNothingClips) {
    start({.screen = "level" + std::to_string(GetParam()), .model = 1});
    ASSERT_TRUE(dentist.treatPatient());
    expectEveryVoiceClear(3);
    expectTheLoudness(0, "level" + std::to_string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EachTreatment, RecordedTreatment, testing::Values(1, 2, 3, 4));

class RecordedRules : public RecordedMix, public testing::WithParamInterface<const char*> {
protected:
    static constexpr double PLAY_SECONDS = 15;

    /// The rules voice as the mixer plays it: in stereo, at the mix's rate.
    fs::path rulesVoice() const {
        const fs::path file = findResourceFolder() / said.front().file;
        const fs::path raw = saves.path() / "voice.raw";
        const std::string command = "ffmpeg -v error -y -i '" + file.string() +
                                    "' -f f32le -ac 2 -ar " + std::to_string(RATE) + " '" +
                                    raw.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return raw;
    }
};

/// A child listens to the rules to their end, taps, and hears the count-down over the game.
TEST_P(RecordedRules, TheRulesAndTheCountDownAreClearInEverySyllable) {
    start({.screen = GetParam()});
    paced.wait(1);
    ASSERT_TRUE(paced.waitUntil([] { return !audio().isSpeaking(); }));
    ASSERT_TRUE(gamer.passRules());
    const double playFrom = secondsRecorded();
    gamer.playUntil([] { return false; }, Gamer::Move::Good, 0.3, PLAY_SECONDS);
    expectEveryVoiceClear(3);
    const double loudness = expectTheLoudness(playFrom, GetParam());
    const std::vector<double> voice = shortTermLoudness(rulesVoice(), -3);
    const double voices = voice.empty() ? -100 : std::ranges::max(voice);
    std::printf("its rules voice alone peaks at %.1f LUFS\n", voices);
    EXPECT_LE(loudness, voices) << "the game is louder than its own voices";
}

INSTANTIATE_TEST_SUITE_P(EachGame, RecordedRules,
                         testing::Values("mouse", "ladder", "superman", "classify"));

class RecordedScreen : public RecordedMix, public testing::WithParamInterface<const char*> {};

/// The screens that have no voice of their own to hold: a while of them, as they are, or played.
TEST_P(RecordedScreen, PlaysAtTheOneLoudness) {
    constexpr double SECONDS = 15;
    start({.screen = GetParam()});
    if (Gamer::findGame()) {
        gamer.playUntil([] { return false; }, Gamer::Move::Good, 0.3, SECONDS);
    } else {
        paced.wait(SECONDS);
    }
    paced.wait(1);
    driver.reset();
    expectTheLoudness(0, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EachScreen, RecordedScreen,
                         testing::Values("home", "waiting-room", "chooser", "frogjump", "racing",
                                         "unification"));

}  // namespace
