#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

struct Mix_Chunk;

namespace vx {

class EffectCache;
class MixBus;
class Music;
class VoiceQueue;

/// One music track and many effects at a time. Without an audio device it logs one line and then
/// goes through the same motions silently. Volumes run from 0 to 1.
///
/// The mix lets a voice through: one voice speaks at a time, and while it does the music and the
/// other effects are turned down, smoothly, and fully before it begins.
class Audio {
public:
    /// Names one playing of an effect. No effect has the id 0, and ids are not used twice.
    using EffectId = unsigned;

    /// What a file is to the mix. A line that comes while a voice speaks waits for it, for as long
    /// as the screen that asked for it runs; a remark is left out.
    enum class Voice { None, Line, Remark };

    /// What moves the mix on. On the device's clock the sound card plays it in real time. On the
    /// game's, each step mixes one step's worth of samples, and no sound moves between steps:
    /// for the tools, which step the game faster or slower than real time.
    enum class Clock { Device, Game };

    Audio();
    ~Audio();

    void open(Clock clock = Clock::Device);
    void close();
    /// On the game's clock, first mixes the step's samples. Then hands the mixer's news to the
    /// game: a voice whose channel has ended makes way for the next line, and a tune that waited
    /// for the last to fade out starts.
    void step();
    bool isOnGameClock() const { return clock == Clock::Game; }
    /// On the game's clock, what the last step mixed, in interleaved stereo frames; otherwise
    /// nothing.
    std::span<const float> getLastMix() const { return lastMix; }
    /// How long the last step took to mix, which the game leaves to the sound card's thread.
    std::chrono::nanoseconds getTimeMixing() const { return timeMixing; }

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
    /// Frees the decoded effects that nothing plays, nor waits to, and that were neither preloaded
    /// nor `spared`. The spared ones decoded ahead keep their grace.
    void releaseUnusedEffects(const std::set<std::string>& spared = {});
    /// Frees the effect decoded in the background once nothing plays it, nor waits to, unless it
    /// was preloaded.
    void releaseEffect(const std::string& file);
    void setEffectsVolume(float volume);

    /// Whether a voice speaks, or waits to, until the mixer tells that its channel has ended.
    bool isSpeaking() const;

    /// Reports the file of each effect and track that starts; a line that waits, when its turn
    /// comes.
    Signal<const std::string&> started;

private:
    struct Channels;

    void mixStep();
    /// Starts the voice whose turn it is once the rest is down far enough for its first sound.
    void startVoice();
    void takeTurn();
    void updateDuck();
    bool isInUse(const Mix_Chunk* chunk) const;

    bool hasDevice = false;
    Clock clock = Clock::Device;
    std::vector<float> lastMix;
    std::chrono::nanoseconds timeMixing{};
    std::function<Voice(const std::string&)> voiceRule;
    std::unique_ptr<MixBus> bus;
    std::unique_ptr<Channels> channels;
    std::unique_ptr<VoiceQueue> voices;
    std::unique_ptr<EffectCache> effects;
    std::unique_ptr<Music> music;
    EffectId lastId = 0;
    float effectsVolume = 1;
    float musicVolume = 1;
};

Audio& audio();

}  // namespace vx
