/*
 * Runs one music track at a time on the mixer, with a fade between tunes. `get` opens each file
 * once and keeps the result; `play` either fades the track in directly or, while another still
 * sounds, fades that one out and leaves the new tune in `next`. `step` must therefore be called
 * regularly, or a waiting tune never starts. `state` records what was asked for, and the mixer is
 * asked what really sounds.
 */
#include "engine/audio/Music.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/Decoders.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace vx {
namespace {

constexpr int FADE_OUT_MS = 300;
constexpr int FADE_IN_MS = 200;
constexpr int FOREVER = -1;

}  // namespace

Music::Music(bool hasDevice) : hasDevice(hasDevice) {}

Music::~Music() {
    if (hasDevice) Mix_HaltMusic();
}

std::optional<_Mix_Music*> Music::get(const std::string& file) {
    // The entry goes in empty before the file is opened. If opening fails it stays empty, so a
    // later call finds it, returns nothing and logs nothing.
    const auto [entry, isNew] = tracks.try_emplace(file);
    if (!isNew) {
        return entry->second ? std::optional(entry->second->get()) : std::nullopt;
    }
    const std::string path = files().getFullPath(file);
    std::error_code error;
    if (!hasDevice && std::filesystem::is_regular_file(path, error)) {
        entry->second = Owned(nullptr, Mix_FreeMusic);
    } else if (_Mix_Music* track = hasDevice ? decoders::openTrack(path) : nullptr) {
        entry->second = Owned(track, Mix_FreeMusic);
    } else {
        logMissingAsset(file, hasDevice ? decoders::lastError() : "no such file");
        return std::nullopt;
    }
    return entry->second->get();
}

bool Music::fadeIn(const Tune& tune) {
    // The mixer counts plays here, so 1 is a single play and -1 repeats without end.
    return Mix_FadeInMusic(tune.track, tune.loop ? FOREVER : 1, FADE_IN_MS) == 0;
}

bool Music::play(const std::string& file, bool loop) {
    const std::optional<_Mix_Music*> track = get(file);
    if (!track) {
        stop();
        return false;
    }
    if (*track) {
        // The mixer counts paused music as playing, and a paused track makes no progress through a
        // fade. Without the halt the new tune would wait for a fade that never ends.
        if (state == State::Paused) Mix_HaltMusic();
        next.reset();
        const Tune tune{*track, loop};
        if (Mix_PlayingMusic()) {
            // The last tune fades out first, and `step` starts this one.
            Mix_FadeOutMusic(FADE_OUT_MS);
            // A second call during the fade replaces the tune that waits, so the latest request
            // wins.
            next = tune;
        } else if (!fadeIn(tune)) {
            state = State::Stopped;
            logMissingAsset(file, decoders::lastError());
            return false;
        }
    }
    state = State::Playing;
    return true;
}

void Music::preload(const std::string& file) {
    get(file);
}

void Music::stop() {
    const bool wasPaused = state == State::Paused;
    state = State::Stopped;
    if (!hasDevice) return;
    next.reset();
    if (wasPaused) {
        Mix_HaltMusic();
    } else {
        Mix_FadeOutMusic(FADE_OUT_MS);
    }
}

void Music::pause() {
    if (state != State::Playing) return;
    state = State::Paused;
    if (hasDevice) Mix_PauseMusic();
}

void Music::resume() {
    if (state != State::Paused) return;
    state = State::Playing;
    if (hasDevice) Mix_ResumeMusic();
}

bool Music::isPlaying() const {
    // `state` stays Playing after a track that does not loop runs out, so the mixer has the last
    // word. Without a device `state` alone decides.
    return state == State::Playing && (!hasDevice || next || Mix_PlayingMusic());
}

void Music::setVolume(float volume) {
    if (hasDevice)
        Mix_VolumeMusic(
            static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void Music::step() {
    // A tune that waits stays put while paused, and starts on a step after `resume`.
    if (!next || state != State::Playing || Mix_PlayingMusic()) return;
    if (!fadeIn(*next)) state = State::Stopped;
    next.reset();
}

}  // namespace vx
