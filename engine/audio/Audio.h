#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/Limiter.h"
#include "engine/core/Signal.h"

namespace vx {

/// One music track and many effects at a time. Without an audio device it logs one line and then
/// goes through the same motions silently. Volumes run from 0 to 1.
///
/// The mix lets a voice through: one voice speaks at a time, and while it does the music and the
/// other effects are turned down. Tunes change with a short fade, and a limiter keeps the sum
/// under full scale.
class Audio {
public:
    /// Names one playing of an effect. No effect has the id 0, and ids are not used twice.
    using EffectId = unsigned;

    /// What a file is to the mix. A line that comes while a voice speaks waits for it; a remark is
    /// left out.
    enum class Voice { None, Line, Remark };

    Audio();
    ~Audio();

    void open();
    void close();
    /// Moves the mix on by game time: a voice ends and a waiting line starts, the rest of the mix
    /// is turned down or up again, and a tune that waited for the last to fade out starts.
    void step(double seconds);

    /// Tells which files are voices.
    void setVoiceRule(std::function<Voice(const std::string&)> rule);

    void playMusic(const std::string& file, bool loop);
    void preloadMusic(const std::string& file);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// Paused music does not count, a track that waits for the last to fade out does.
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);

    /// 0 when the file is missing. A voice that waits has its id already, and stopping it
    /// cancels it.
    EffectId playEffect(const std::string& file, bool loop = false);
    void stopEffect(EffectId id);
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    /// Decodes the effect in the background, so that playing it first costs no step a decoding.
    /// It outlasts the budget of decoded effects until `releaseUnusedEffects`.
    void preloadEffectAsync(const std::string& file);
    void unloadEffect(const std::string& file);
    /// Frees the decoded effects that nothing plays, nor waits to, and that were not preloaded:
    /// decoded in float, the voices of a few screens would hold tens of megabytes.
    void releaseUnusedEffects();
    void setEffectsVolume(float volume);

    /// Reports the file of each effect and track that starts; a line that waits, when it starts.
    Signal<const std::string&> started;

private:
    enum class MusicState { Stopped, Playing, Paused };
    struct Mixer;

    /// Frees the effects played longest ago, as `releaseUnusedEffects` would, until the decoded
    /// ones take at most `budget` bytes.
    void trimEffects(std::size_t budget);

    std::unique_ptr<Mixer> mixer;
    std::function<Voice(const std::string&)> voiceRule;
    Limiter limiter;
    MusicState musicState = MusicState::Stopped;
    EffectId lastId = 0;
    /// The effects that are being decoded in the background.
    std::set<std::string> decoding;
    /// An effect decoded for a device that has closed since is dropped.
    int closings = 0;
};

Audio& audio();

}  // namespace vx
