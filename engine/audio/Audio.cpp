#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "engine/assets/Loader.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace vx {
namespace {

constexpr int CHANNEL_COUNT = 32;
constexpr int FOREVER = -1;
constexpr int ALL_CHANNELS = -1;
constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
/// Decoded effects, in float, that stay for when they are played again: about 17 seconds. The
/// voices of a few screens would take tens of megabytes.
constexpr std::size_t EFFECT_BYTES_KEPT = 6 << 20;

constexpr int TUNE_FADE_OUT_MS = 300;
constexpr int TUNE_FADE_IN_MS = 200;

/// How far the rest of the mix is turned down while a voice speaks, and how fast.
constexpr float EFFECTS_UNDER_VOICE = 0.1f;  // -20 dB
constexpr float MUSIC_UNDER_VOICE = 0.2f;    // -14 dB
constexpr double DUCK_SECONDS = 0.06;
constexpr double RECOVER_SECONDS = 0.5;

int toMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a dozen lines of its own, where our one says it all.
void silenceAlsa() {
    using Handler = decltype(&ignoreAlsaError);
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreAlsaError);
}

/// The mix is of floats, which the sum of many loud sounds cannot clip before the limiter has it.
bool openDevice() {
    constexpr int BUFFER_SAMPLES = 1024;
    silenceAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver &&
        Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, STEREO, BUFFER_SAMPLES, nullptr, 0) == 0) {
        Mix_AllocateChannels(CHANNEL_COUNT);
        return true;
    }
    log("no audio device, playing silently (%s)", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void limitMix(void* limiter, Uint8* stream, int bytes) {
    const std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(float) * STEREO);
    static_cast<Limiter*>(limiter)->process(reinterpret_cast<float*>(stream), frames);
}

double secondsOf(const Mix_Chunk& chunk) {
    return static_cast<double>(chunk.alen) / (sizeof(float) * STEREO * SAMPLE_RATE);
}

/// The mixer's decoders are not safe to run on two threads at once.
std::mutex decoderMutex;

/// The effects or the tracks that have been asked for. A bad file is remembered too, so that it is
/// logged once.
template <class Sound, Sound* (*decode)(SDL_RWops*, int), void (*release)(Sound*)>
class SoundCache {
public:
    /// Nothing for a bad file. Without a device a file that is there gives null.
    std::optional<Sound*> get(const std::string& file, bool hasDevice) {
        const auto [entry, isNew] = sounds.try_emplace(file);
        if (isNew) entry->second.sound = load(file, hasDevice);
        entry->second.lastUse = ++uses;
        const std::optional<Owned>& sound = entry->second.sound;
        return sound ? std::optional(sound->get()) : std::nullopt;
    }

    void remove(const std::string& file) { sounds.erase(file); }

    /// Frees the decoded sounds that were used longest ago, sparing those that `isSpared` keeps,
    /// until all of them together take at most `budget` bytes by `bytesOf`. Bad files stay
    /// remembered.
    template <class Bytes, class Spare>
    void trim(std::size_t budget, Bytes bytesOf, Spare isSpared) {
        std::size_t total = 0;
        std::vector<typename Sounds::iterator> freeable;
        for (auto entry = sounds.begin(); entry != sounds.end(); ++entry) {
            Sound* sound = entry->second.sound ? entry->second.sound->get() : nullptr;
            if (!sound) continue;
            total += bytesOf(*sound);
            if (!isSpared(entry->first, sound)) freeable.push_back(entry);
        }
        std::ranges::sort(freeable, {}, [](const auto& entry) { return entry->second.lastUse; });
        for (const auto& entry : freeable) {
            if (total <= budget) return;
            total -= bytesOf(*entry->second.sound->get());
            sounds.erase(entry);
        }
    }

    bool contains(const std::string& file) const { return sounds.contains(file); }

    /// Takes a sound that was decoded elsewhere, unless the file has been asked for meanwhile.
    void adopt(const std::string& file, Sound* sound) {
        const auto [entry, isNew] = sounds.try_emplace(file);
        if (isNew)
            entry->second.sound = Owned(sound, release);
        else
            release(sound);
        entry->second.lastUse = ++uses;
    }

    /// What a worker thread can do without the cache: null for a bad file.
    static Sound* decodeFile(const std::string& path) {
        // SDL frees its error buffer by itself only on threads that it started.
        thread_local struct ErrorBuffer {
            ~ErrorBuffer() { SDL_TLSCleanup(); }
        } errorBuffer;
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) return nullptr;
        std::ifstream file(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        if (!file || bytes.empty()) return nullptr;
        const std::scoped_lock lock(decoderMutex);
        return decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
    }

private:
    using Owned = std::unique_ptr<Sound, void (*)(Sound*)>;

    static std::optional<Owned> load(const std::string& file, bool hasDevice) {
        if (SDL_RWops* stream = SDL_RWFromFile(files().getFullPath(file).c_str(), "rb")) {
            if (!hasDevice) {
                SDL_RWclose(stream);
                return Owned(nullptr, release);
            }
            const std::scoped_lock lock(decoderMutex);
            if (Sound* sound = decode(stream, SDL_TRUE)) return Owned(sound, release);
        }
        logMissingAsset(file, SDL_GetError());
        return std::nullopt;
    }

    struct Entry {
        std::optional<Owned> sound;
        std::uint64_t lastUse = 0;
    };
    using Sounds = std::map<std::string, Entry>;

    Sounds sounds;
    std::uint64_t uses = 0;
};

using EffectCache = SoundCache<Mix_Chunk, Mix_LoadWAV_RW, Mix_FreeChunk>;

}  // namespace

struct Audio::Mixer {
    struct Channel {
        EffectId id = 0;
        bool loops = false;
        bool speaks = false;
    };

    /// A voice, speaking or waiting its turn.
    struct Speech {
        EffectId id = 0;
        std::string file;
        Mix_Chunk* chunk = nullptr;
        double secondsLeft = 0;
        bool paused = false;
    };

    struct Tune {
        Mix_Music* music;
        bool loop;
    };

    /// When all are busy, that of the oldest effect, sparing loops and the voice.
    int pickChannel() const {
        for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
            if (!Mix_Playing(channel)) return channel;
        }
        const auto oldest = std::ranges::min_element(channels, {}, [](const Channel& entry) {
            return std::pair(entry.loops || entry.speaks, entry.id);
        });
        return static_cast<int>(oldest - channels.begin());
    }

    /// Does nothing once the effect's channel has gone to another.
    template <class Call>
    void withChannelOf(EffectId id, Call call) const {
        const auto found = std::ranges::find(channels, id, &Channel::id);
        if (id != 0 && found != channels.end()) call(static_cast<int>(found - channels.begin()));
    }

    int play(EffectId id, Mix_Chunk* chunk, bool loop, bool speaks) {
        const int channel = pickChannel();
        channels[channel] = {id, loop, speaks};
        Mix_Volume(channel, toMixerVolume(effectsVolume * (speaks ? 1 : effectsDuck())));
        Mix_PlayChannel(channel, chunk, loop ? FOREVER : 0);
        return channel;
    }

    /// Whether a voice speaks or waits to.
    bool isBusy() const { return speaking || !waiting.empty(); }

    bool isSaying(const std::string& file) const {
        return (speaking && speaking->file == file) ||
               std::ranges::any_of(waiting, [&](const Speech& line) { return line.file == file; });
    }

    float effectsDuck() const { return 1 - duck * (1 - EFFECTS_UNDER_VOICE); }
    float musicDuck() const { return 1 - duck * (1 - MUSIC_UNDER_VOICE); }

    void applyVolumes() const {
        for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
            const float duckBy = channels[channel].speaks ? 1 : effectsDuck();
            Mix_Volume(channel, toMixerVolume(effectsVolume * duckBy));
        }
        Mix_VolumeMusic(toMixerVolume(musicVolume * musicDuck()));
    }

    bool hasDevice = false;
    std::array<Channel, CHANNEL_COUNT> channels;
    std::optional<Speech> speaking;
    std::deque<Speech> waiting;
    std::optional<Tune> nextTune;
    /// 0 with no voice, 1 with the rest of the mix fully turned down.
    float duck = 0;
    float effectsVolume = 1;
    float musicVolume = 1;
    EffectCache effects;
    /// The effects that a screen has asked to have ready, which stay until it unloads them.
    std::set<std::string> preloaded;
    /// The effects that a screen has had decoded ahead, which the budget spares until a screen
    /// lets its pictures go.
    std::set<std::string> ahead;
    SoundCache<Mix_Music, Mix_LoadMUS_RW, Mix_FreeMusic> tracks;
};

Audio::Audio() : mixer(std::make_unique<Mixer>()), limiter(STEREO, SAMPLE_RATE) {}

Audio::~Audio() = default;

void Audio::open() {
    close();
    mixer->hasDevice = openDevice();
    if (!mixer->hasDevice) return;
    limiter.reset();
    Mix_SetPostMix(limitMix, &limiter);
}

void Audio::close() {
    const bool hadDevice = mixer->hasDevice;
    if (hadDevice) {
        Mix_HaltMusic();
        Mix_HaltChannel(ALL_CHANNELS);
        Mix_SetPostMix(nullptr, nullptr);
    }
    musicState = MusicState::Stopped;
    // No effect is still being decoded for the device that closes.
    if (!decoding.empty()) loader().waitForWork();
    decoding.clear();
    ++closings;
    mixer = std::make_unique<Mixer>();
    if (!hadDevice) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::step(double seconds) {
    if (!mixer->hasDevice) return;
    Mixer& mix = *mixer;
    if (mix.speaking && !mix.speaking->paused) {
        mix.speaking->secondsLeft -= seconds;
        if (mix.speaking->secondsLeft <= 0) mix.speaking.reset();
    }
    if (!mix.speaking && !mix.waiting.empty()) {
        mix.speaking = std::move(mix.waiting.front());
        mix.waiting.pop_front();
        mix.play(mix.speaking->id, mix.speaking->chunk, false, true);
        started.emit(mix.speaking->file);
    }

    const float target = mix.speaking ? 1.0f : 0.0f;
    const double rate = seconds / (mix.speaking ? DUCK_SECONDS : RECOVER_SECONDS);
    const float duck = mix.duck + std::clamp(target - mix.duck, static_cast<float>(-rate),
                                             static_cast<float>(rate));
    if (duck != mix.duck) {
        mix.duck = duck;
        mix.applyVolumes();
    }

    if (mix.nextTune && musicState == MusicState::Playing && !Mix_PlayingMusic()) {
        Mix_FadeInMusic(mix.nextTune->music, mix.nextTune->loop ? FOREVER : 1, TUNE_FADE_IN_MS);
        mix.nextTune.reset();
    }
}

void Audio::setVoiceRule(std::function<Voice(const std::string&)> rule) {
    voiceRule = std::move(rule);
}

void Audio::playMusic(const std::string& file, bool loop) {
    const std::optional<Mix_Music*> track = mixer->tracks.get(file, mixer->hasDevice);
    if (!track) return stopMusic();
    if (*track) {
        if (musicState == MusicState::Paused) Mix_HaltMusic();
        mixer->nextTune.reset();
        if (Mix_PlayingMusic()) {
            // The last tune fades out first, and `step` starts this one.
            Mix_FadeOutMusic(TUNE_FADE_OUT_MS);
            mixer->nextTune = Mixer::Tune{*track, loop};
        } else if (Mix_FadeInMusic(*track, loop ? FOREVER : 1, TUNE_FADE_IN_MS) != 0) {
            musicState = MusicState::Stopped;
            return logMissingAsset(file, SDL_GetError());
        }
    }
    musicState = MusicState::Playing;
    started.emit(file);
}

void Audio::preloadMusic(const std::string& file) {
    mixer->tracks.get(file, mixer->hasDevice);
}

void Audio::stopMusic() {
    const bool wasPaused = musicState == MusicState::Paused;
    musicState = MusicState::Stopped;
    if (!mixer->hasDevice) return;
    mixer->nextTune.reset();
    if (wasPaused) {
        Mix_HaltMusic();
    } else {
        Mix_FadeOutMusic(TUNE_FADE_OUT_MS);
    }
}

void Audio::pauseMusic() {
    if (musicState != MusicState::Playing) return;
    musicState = MusicState::Paused;
    if (mixer->hasDevice) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (musicState != MusicState::Paused) return;
    musicState = MusicState::Playing;
    if (mixer->hasDevice) Mix_ResumeMusic();
}

bool Audio::isMusicPlaying() const {
    return musicState == MusicState::Playing &&
           (!mixer->hasDevice || mixer->nextTune || Mix_PlayingMusic());
}

void Audio::setMusicVolume(float volume) {
    mixer->musicVolume = volume;
    if (mixer->hasDevice) Mix_VolumeMusic(toMixerVolume(volume * mixer->musicDuck()));
}

Audio::EffectId Audio::playEffect(const std::string& file, bool loop) {
    const std::optional<Mix_Chunk*> effect = mixer->effects.get(file, mixer->hasDevice);
    if (!effect) return 0;
    const EffectId id = ++lastId;
    if (!*effect) {
        started.emit(file);
        return id;
    }
    const Voice voice = voiceRule && !loop ? voiceRule(file) : Voice::None;
    if (voice == Voice::None) {
        mixer->play(id, *effect, loop, false);
    } else {
        // A remark is only worth hearing at once, and a line once.
        const bool busy = mixer->isBusy();
        if ((busy && voice == Voice::Remark) || mixer->isSaying(file)) return id;
        Mixer::Speech line{id, file, *effect, secondsOf(**effect)};
        if (busy) {
            mixer->waiting.push_back(std::move(line));
            return id;
        }
        mixer->speaking = std::move(line);
        mixer->play(id, *effect, false, true);
    }
    started.emit(file);
    trimEffects(EFFECT_BYTES_KEPT);
    return id;
}

void Audio::stopEffect(EffectId id) {
    if (id == 0) return;
    std::erase_if(mixer->waiting, [id](const Mixer::Speech& line) { return line.id == id; });
    if (mixer->speaking && mixer->speaking->id == id) mixer->speaking.reset();
    mixer->withChannelOf(id, Mix_HaltChannel);
}

void Audio::pauseEffect(EffectId id) {
    if (mixer->speaking && mixer->speaking->id == id) mixer->speaking->paused = true;
    mixer->withChannelOf(id, Mix_Pause);
}

void Audio::resumeEffect(EffectId id) {
    if (mixer->speaking && mixer->speaking->id == id) mixer->speaking->paused = false;
    mixer->withChannelOf(id, Mix_Resume);
}

void Audio::stopAllEffects() {
    mixer->waiting.clear();
    mixer->speaking.reset();
    if (mixer->hasDevice) Mix_HaltChannel(ALL_CHANNELS);
}

void Audio::preloadEffect(const std::string& file) {
    mixer->preloaded.insert(file);
    mixer->effects.get(file, mixer->hasDevice);
}

void Audio::preloadEffectAsync(const std::string& file) {
    if (!mixer->hasDevice) return;
    mixer->ahead.insert(file);
    if (mixer->effects.contains(file) || decoding.contains(file)) return;
    // Owns the decoded sound until the cache does, even when the request is forgotten.
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        ~Decoded() {
            if (chunk) Mix_FreeChunk(chunk);
        }
    };
    auto decoded = std::make_shared<Decoded>();
    decoding.insert(file);
    loader().run(
        nullptr,
        [decoded, path = files().getFullPath(file)] {
            decoded->chunk = EffectCache::decodeFile(path);
        },
        [this, decoded, file, forDevice = closings] {
            decoding.erase(file);
            // A bad file is left to `playEffect`, which logs it.
            if (decoded->chunk && forDevice == closings)
                mixer->effects.adopt(file, std::exchange(decoded->chunk, nullptr));
        });
}

void Audio::unloadEffect(const std::string& file) {
    std::erase_if(mixer->waiting, [&](const Mixer::Speech& line) { return line.file == file; });
    if (mixer->speaking && mixer->speaking->file == file) mixer->speaking.reset();
    // The mixer silences the channels that play an effect before it frees that.
    mixer->effects.remove(file);
    mixer->preloaded.erase(file);
}

void Audio::trimEffects(std::size_t budget) {
    std::set<const Mix_Chunk*> inUse;
    if (mixer->speaking) inUse.insert(mixer->speaking->chunk);
    for (const Mixer::Speech& line : mixer->waiting) inUse.insert(line.chunk);
    for (int channel = 0; mixer->hasDevice && channel < CHANNEL_COUNT; ++channel) {
        // A paused channel counts as playing.
        if (Mix_Playing(channel)) inUse.insert(Mix_GetChunk(channel));
    }
    mixer->effects.trim(
        budget, [](const Mix_Chunk& chunk) -> std::size_t { return chunk.alen; },
        [&](const std::string& file, const Mix_Chunk* chunk) {
            return mixer->preloaded.contains(file) || inUse.contains(chunk) ||
                   (budget > 0 && mixer->ahead.contains(file));
        });
}

void Audio::releaseUnusedEffects() {
    mixer->ahead.clear();
    trimEffects(0);
}

void Audio::setEffectsVolume(float volume) {
    mixer->effectsVolume = volume;
    if (mixer->hasDevice) mixer->applyVolumes();
}

Audio& audio() {
    static Immortal<Audio> instance;
    return *instance;
}

}  // namespace vx
