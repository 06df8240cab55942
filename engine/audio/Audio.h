#pragma once

#include <memory>
#include <string>

#include "engine/core/Signal.h"

namespace vx {

/// One music track and many effects at a time. Without an audio device it logs one line and then
/// goes through the same motions silently. Volumes run from 0 to 1.
class Audio {
public:
    /// Names one playing of an effect. No effect has the id 0, and ids are not used twice.
    using EffectId = unsigned;

    Audio();
    ~Audio();

    void open();
    void close();

    void playMusic(const std::string& file, bool loop);
    void preloadMusic(const std::string& file);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// Paused music does not count.
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);

    /// 0 when the file is missing.
    EffectId playEffect(const std::string& file, bool loop = false);
    void stopEffect(EffectId id);
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    void setEffectsVolume(float volume);

    /// Reports the file of each effect and track that starts.
    Signal<const std::string&> started;

private:
    enum class MusicState { Stopped, Playing, Paused };
    struct Mixer;

    std::unique_ptr<Mixer> mixer;
    MusicState musicState = MusicState::Stopped;
    EffectId lastId = 0;
};

Audio& audio();

}  // namespace vx
