#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace vx {
namespace {

constexpr int CHANNEL_COUNT = 32;
constexpr int FOREVER = -1;
constexpr int ALL_CHANNELS = -1;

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

bool openDevice() {
    constexpr int SAMPLE_RATE = 44100;
    constexpr int STEREO = 2;
    constexpr int BUFFER_SAMPLES = 1024;
    silenceAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver &&
        Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_SAMPLES, nullptr, 0) == 0) {
        Mix_AllocateChannels(CHANNEL_COUNT);
        return true;
    }
    log("no audio device, playing silently (%s)", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// The effects or the tracks that have been asked for. A bad file is remembered too, so that it is
/// logged once.
template <class Sound, Sound* (*decode)(SDL_RWops*, int), void (*release)(Sound*)>
class SoundCache {
public:
    /// Nothing for a bad file. Without a device a file that is there gives null.
    std::optional<Sound*> get(const std::string& file, bool hasDevice) {
        const auto [entry, isNew] = sounds.try_emplace(file);
        if (isNew) entry->second = load(file, hasDevice);
        return entry->second ? std::optional(entry->second->get()) : std::nullopt;
    }

    void remove(const std::string& file) { sounds.erase(file); }

private:
    using Owned = std::unique_ptr<Sound, void (*)(Sound*)>;

    static std::optional<Owned> load(const std::string& file, bool hasDevice) {
        if (SDL_RWops* stream = SDL_RWFromFile(files().getFullPath(file).c_str(), "rb")) {
            if (!hasDevice) {
                SDL_RWclose(stream);
                return Owned(nullptr, release);
            }
            if (Sound* sound = decode(stream, SDL_TRUE)) return Owned(sound, release);
        }
        logMissingAsset(file, SDL_GetError());
        return std::nullopt;
    }

    std::map<std::string, std::optional<Owned>> sounds;
};

}  // namespace

struct Audio::Mixer {
    struct Channel {
        EffectId id = 0;
        bool loops = false;
    };

    /// When all are busy, that of the oldest effect, sparing loops.
    int pickChannel() const {
        for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
            if (!Mix_Playing(channel)) return channel;
        }
        const auto oldest = std::ranges::min_element(
            channels, {}, [](const Channel& entry) { return std::pair(entry.loops, entry.id); });
        return static_cast<int>(oldest - channels.begin());
    }

    /// Does nothing once the effect's channel has gone to another.
    template <class Call>
    void withChannelOf(EffectId id, Call call) const {
        const auto found = std::ranges::find(channels, id, &Channel::id);
        if (id != 0 && found != channels.end()) call(static_cast<int>(found - channels.begin()));
    }

    bool hasDevice = false;
    std::array<Channel, CHANNEL_COUNT> channels;
    SoundCache<Mix_Chunk, Mix_LoadWAV_RW, Mix_FreeChunk> effects;
    SoundCache<Mix_Music, Mix_LoadMUS_RW, Mix_FreeMusic> tracks;
};

Audio::Audio() : mixer(std::make_unique<Mixer>()) {}

Audio::~Audio() = default;

void Audio::open() {
    close();
    mixer->hasDevice = openDevice();
}

void Audio::close() {
    stopMusic();
    stopAllEffects();
    const bool hadDevice = mixer->hasDevice;
    mixer = std::make_unique<Mixer>();
    if (!hadDevice) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::playMusic(const std::string& file, bool loop) {
    stopMusic();
    const std::optional<Mix_Music*> track = mixer->tracks.get(file, mixer->hasDevice);
    if (!track) return;
    if (*track && Mix_PlayMusic(*track, loop ? FOREVER : 1) != 0)
        return logMissingAsset(file, SDL_GetError());
    musicState = MusicState::Playing;
    started.emit(file);
}

void Audio::preloadMusic(const std::string& file) {
    mixer->tracks.get(file, mixer->hasDevice);
}

void Audio::stopMusic() {
    musicState = MusicState::Stopped;
    if (mixer->hasDevice) Mix_HaltMusic();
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
    return musicState == MusicState::Playing && (!mixer->hasDevice || Mix_PlayingMusic());
}

void Audio::setMusicVolume(float volume) {
    if (mixer->hasDevice) Mix_VolumeMusic(toMixerVolume(volume));
}

Audio::EffectId Audio::playEffect(const std::string& file, bool loop) {
    const std::optional<Mix_Chunk*> effect = mixer->effects.get(file, mixer->hasDevice);
    if (!effect) return 0;
    const EffectId id = ++lastId;
    if (*effect) {
        const int channel = mixer->pickChannel();
        mixer->channels[channel] = {id, loop};
        Mix_PlayChannel(channel, *effect, loop ? FOREVER : 0);
    }
    started.emit(file);
    return id;
}

void Audio::stopEffect(EffectId id) {
    mixer->withChannelOf(id, Mix_HaltChannel);
}

void Audio::pauseEffect(EffectId id) {
    mixer->withChannelOf(id, Mix_Pause);
}

void Audio::resumeEffect(EffectId id) {
    mixer->withChannelOf(id, Mix_Resume);
}

void Audio::stopAllEffects() {
    if (mixer->hasDevice) Mix_HaltChannel(ALL_CHANNELS);
}

void Audio::preloadEffect(const std::string& file) {
    mixer->effects.get(file, mixer->hasDevice);
}

void Audio::unloadEffect(const std::string& file) {
    // The mixer silences the channels that play an effect before it frees that.
    mixer->effects.remove(file);
}

void Audio::setEffectsVolume(float volume) {
    if (mixer->hasDevice) Mix_Volume(ALL_CHANNELS, toMixerVolume(volume));
}

Audio& audio() {
    static Immortal<Audio> instance;
    return *instance;
}

}  // namespace vx
