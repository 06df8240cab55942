#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

#include "engine/audio/Duck.h"
#include "engine/audio/Limiter.h"

struct Mix_Chunk;

namespace vx {

/// What the audio thread does to the mix. It keeps the voice apart from the rest, turns the rest
/// down under it sample by sample, and tells the main thread which effects have ended, as the
/// mixer finishes their channels. A limiter keeps the sum under full scale.
///
/// The main thread reaches the audio thread only through atomics and the list of ended effects.
class MixBus {
public:
    static constexpr int CHANNELS = 32;
    /// What a channel is to the mix: a voice, or the rest, which is turned down under a voice
    /// and the more so for a sound that starts while a voice is due.
    enum class Role { Rest, Under, Voice };
    /// How far each part is turned down under a voice, and music too.
    static constexpr float REST_DB = 26;
    static constexpr float UNDER_DB = Duck::DEEPEST_DB;
    static constexpr float MUSIC_DB = 20;

    MixBus();
    ~MixBus();

    /// Hooks into the mixer once its device is open, and out of it before it closes.
    void attach();
    void detach();

    /// Plays the effect on the channel, in place of what played there.
    void play(int channel, unsigned id, Role role, Mix_Chunk* chunk, bool loop);
    /// The effect that plays on the channel, 0 when none.
    unsigned idOn(int channel) const { return ids[channel]; }
    Role roleOf(int channel) const { return roles[channel]; }

    /// Whether a voice speaks or is about to. The rest goes down while one is, and when a voice's
    /// channel ends with nothing waiting it comes up at once.
    void setVoiceDue(bool due, bool lineWaits);
    bool isVoiceDue() const { return voiceDue; }
    /// How long until the rest is fully down.
    float secondsToDucked() const;
    void setEffectsVolume(float volume) { effectsVolume = volume; }

    /// The effects whose channels have ended since the last call, in order.
    std::vector<unsigned> takeEnded();

private:
    static void onChannel(int channel, void* samples, int bytes, void* bus);
    static void onEnded(int channel);
    static void onMix(void* bus, unsigned char* samples, int bytes);
    void mix(float* samples, std::size_t frames);

    std::array<std::atomic<unsigned>, CHANNELS> ids{};
    std::array<std::atomic<Role>, CHANNELS> roles{};
    std::atomic<bool> voiceDue = false;
    std::atomic<bool> lineWaits = false;
    std::atomic<float> duckLevel = 0;
    std::atomic<float> effectsVolume = 1;

    std::mutex endedMutex;
    std::vector<unsigned> ended;  ///< Guarded by `endedMutex`.

    // The audio thread's own.
    Duck duck;
    Limiter limiter;
    /// What each role's channels add to the block being mixed, in interleaved frames.
    std::array<std::vector<float>, 3> parts;
    /// Where each channel has got to in the block: a loop wraps within one.
    std::array<std::size_t, CHANNELS> reached{};
    std::array<unsigned, CHANNELS> blockOf{};
    unsigned block = 0;
    /// How far into the block a voice sounded.
    std::size_t voiceReached = 0;
};

}  // namespace vx
