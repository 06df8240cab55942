/*
 * Plays music and effects, and turns the mix down while a voice speaks. A file becomes a decoded
 * chunk in the cache; a plain effect goes straight to a channel, while a voice passes through a
 * queue and gets its channel only once the rest is quiet enough. `step` moves queued voices on, so
 * a voice that is not started at once depends on later steps. The queue and the channels hold bare
 * pointers to chunks that the cache owns, so both must let go of a chunk before it is freed.
 */
#include "engine/audio/Audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/Decoders.h"
#include "engine/audio/Device.h"
#include "engine/audio/EffectCache.h"
#include "engine/audio/MixBus.h"
#include "engine/audio/Mixing.h"
#include "engine/audio/Music.h"
#include "engine/audio/VoiceQueue.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace vx {
namespace {

constexpr int CHANNEL_COUNT = MixBus::CHANNELS;
constexpr int ALL_CHANNELS = -1;
/// Decoded effects, in float, that stay for when they are played again: about 17 seconds.
constexpr std::size_t EFFECT_BYTES_KEPT = 6 << 20;
/// Quieter than this, a voice has not begun to speak.
constexpr float SILENT = 0.01f;

/// How long the effect is silent before its first sound.
float leadOf(const Mix_Chunk& chunk) {
    const auto* samples = reinterpret_cast<const float*>(chunk.abuf);
    const std::size_t count = chunk.alen / sizeof(float);
    // The samples of both channels are interleaved, so the index is divided by the samples per
    // second of both together. A chunk that never gets loud enough yields its whole length.
    const auto first = std::find_if(samples, samples + count,
                                    [](float sample) { return std::abs(sample) > SILENT; });
    return static_cast<float>(first - samples) / (STEREO * SAMPLE_RATE);
}

}  // namespace

/// The mixer's channels, as the main thread sees them.
struct Audio::Channels {
    explicit Channels(MixBus& bus) : bus(bus) {}

    void play(EffectId id, Mix_Chunk* chunk, bool loop, MixBus::Role role) {
        const int channel = pick();
        // Set at each start and left as it is when the channel ends: `pick` reads it only after it
        // has found every channel busy.
        loops[channel] = loop;
        bus.play(channel, id, role, chunk, loop);
    }

    /// When all are busy, that of the oldest effect, sparing loops and the voice.
    int pick() const {
        for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
            if (!Mix_Playing(channel)) return channel;
        }
        // Pairs compare the flag first, then the id, and a lower id is older. So a plain effect 40
        // goes before a plain 52, and both before a loop 7. When all are spared, the oldest of
        // those is cut off.
        const auto rank = [this](int channel) {
            const bool spared = loops[channel] || bus.roleOf(channel) == MixBus::Role::Voice;
            return std::pair(spared, bus.idOn(channel));
        };
        int oldest = 0;
        for (int channel = 1; channel < CHANNEL_COUNT; ++channel) {
            if (rank(channel) < rank(oldest)) oldest = channel;
        }
        return oldest;
    }

    /// Does nothing once the effect's channel has ended or gone to another.
    template <class Call>
    void withChannelOf(EffectId id, Call call) const {
        // The id 0 names no effect, so the loop then ends before its first look at a channel.
        for (int channel = 0; id != 0 && channel < CHANNEL_COUNT; ++channel) {
            if (bus.idOn(channel) == id) return static_cast<void>(call(channel));
        }
    }

    bool plays(const Mix_Chunk* chunk) const {
        for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
            // A paused channel counts as playing.
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
        }
        return false;
    }

    MixBus& bus;
    std::array<bool, CHANNEL_COUNT> loops{};
};

// Members are built in the order the class declares them: the channels refer to the bus, and the
// cache's callback reaches voices and channels, which come before the cache and so outlive it.
Audio::Audio()
    : bus(std::make_unique<MixBus>()),
      channels(std::make_unique<Channels>(*bus)),
      voices(std::make_unique<VoiceQueue>()),
      effects(std::make_unique<EffectCache>(
          EFFECT_BYTES_KEPT, [this](const Mix_Chunk* chunk) { return isInUse(chunk); })),
      music(std::make_unique<Music>(false)) {}

Audio::~Audio() = default;

void Audio::open(Clock chosen) {
    close();
    clock = chosen;
    hasDevice = device::open(clock == Clock::Game);
    if (hasDevice) {
        decoders::open();
        bus->attach();
        bus->setEffectsVolume(effectsVolume);
    }
    // The music object is replaced at each open and close, so the volume is kept here and handed
    // to the new one.
    music = std::make_unique<Music>(hasDevice);
    music->setVolume(musicVolume);
}

// The order matters: channels halt and the queue empties before the cache frees the chunks they
// point to, and all of that comes before the device goes. The ended ids are taken and dropped, so
// that the next device does not report them.
void Audio::close() {
    if (hasDevice) Mix_HaltChannel(ALL_CHANNELS);
    voices->clear();
    // Nothing is still being decoded for the device that closes.
    effects->clear();
    music = std::make_unique<Music>(false);
    if (!std::exchange(hasDevice, false)) return;
    bus->detach();
    bus->takeEnded();
    lastMix.clear();
    timeMixing = {};
    device::close();
    decoders::close();
}

// Mixing comes first, so that a voice which ends within this step's samples is taken off the queue
// in the same step. The next line then gets its turn and may start at once, if the mix is already
// down.
void Audio::step() {
    if (!hasDevice) return;
    if (clock == Clock::Game) mixStep();
    for (const EffectId id : bus->takeEnded()) voices->end(id);
    voices->keepTo(stage().getRunningScene());
    takeTurn();
    startVoice();
    music->step();
}

void Audio::mixStep() {
    const auto start = std::chrono::steady_clock::now();
    lastMix.resize(device::framesPerStep() * STEREO);
    device::mix(lastMix.data(), device::framesPerStep());
    timeMixing = std::chrono::steady_clock::now() - start;
}

void Audio::takeTurn() {
    if (const VoiceQueue::Line* line = voices->next()) started.emit(line->file);
    updateDuck();
}

void Audio::updateDuck() {
    bus->setVoiceDue(voices->isBusy(), voices->hasWaiting());
}

// Called again at each step until the voice starts; `sounding` keeps it from starting twice.
// Silence at the head of the file counts towards the wait: with 0.1 s left to go down and a lead
// of 0.15 s it starts now, and is first heard 0.05 s after the rest is fully down.
void Audio::startVoice() {
    VoiceQueue::Line* line = voices->current();
    if (!line || line->sounding || bus->secondsToDucked() > leadOf(*line->chunk)) return;
    line->sounding = true;
    channels->play(line->id, line->chunk, false, MixBus::Role::Voice);
}

// The queue is asked as well, since a waiting line has no channel yet but still needs its chunk.
bool Audio::isInUse(const Mix_Chunk* chunk) const {
    return voices->uses(chunk) || (hasDevice && channels->plays(chunk));
}

bool Audio::isSpeaking() const {
    return voices->isBusy();
}

void Audio::setVoiceRule(std::function<Voice(const std::string&)> rule) {
    voiceRule = std::move(rule);
}

void Audio::playMusic(const std::string& file, bool loop) {
    if (music->play(file, loop)) started.emit(file);
}

void Audio::preloadMusic(const std::string& file) {
    music->preload(file);
}

void Audio::stopMusic() {
    music->stop();
}

void Audio::pauseMusic() {
    music->pause();
}

void Audio::resumeMusic() {
    music->resume();
}

bool Audio::isMusicPlaying() const {
    return music->isPlaying();
}

void Audio::setMusicVolume(float volume) {
    musicVolume = volume;
    music->setVolume(volume);
}

Audio::EffectId Audio::playEffect(const std::string& file, bool loop) {
    // No value means a missing file, a null chunk means there is no device. The latter still gets
    // an id and is reported as started, but takes no channel.
    const std::optional<Mix_Chunk*> effect = effects->get(file, hasDevice);
    if (!effect) return 0;
    const EffectId id = ++lastId;
    if (!*effect) {
        started.emit(file);
        return id;
    }
    // A loop is never treated as a voice, as it would hold up the queue without end.
    const Voice voice = voiceRule && !loop ? voiceRule(file) : Voice::None;
    if (voice == Voice::None) {
        // A sound that starts under a voice goes deeper under it, so as not to cover a syllable.
        channels->play(id, *effect, loop,
                       bus->isVoiceDue() ? MixBus::Role::Under : MixBus::Role::Rest);
        started.emit(file);
    } else {
        const Scene* screen = stage().getRunningScene();
        VoiceQueue::Line line{id, file, *effect, screen, screen != nullptr};
        const VoiceQueue::Turn turn = voices->offer(std::move(line), voice == Voice::Line);
        // A remark left out still returns its id, which stopping then finds nowhere. A line that
        // waits is reported by `takeTurn` instead.
        if (turn == VoiceQueue::Turn::Never) return id;
        updateDuck();
        if (turn == VoiceQueue::Turn::Later) return id;
        startVoice();
        started.emit(file);
    }
    // Only now, when a channel or the queue holds the new chunk, does `isInUse` keep it from being
    // trimmed.
    effects->trim();
    return id;
}

void Audio::stopEffect(EffectId id) {
    if (id == 0) return;
    voices->end(id);
    updateDuck();
    if (hasDevice) channels->withChannelOf(id, Mix_HaltChannel);
}

void Audio::pauseEffect(EffectId id) {
    if (hasDevice) channels->withChannelOf(id, Mix_Pause);
}

void Audio::resumeEffect(EffectId id) {
    if (hasDevice) channels->withChannelOf(id, Mix_Resume);
}

void Audio::stopAllEffects() {
    voices->clear();
    updateDuck();
    if (hasDevice) Mix_HaltChannel(ALL_CHANNELS);
}

void Audio::preloadEffect(const std::string& file) {
    effects->keep(file, hasDevice);
}

void Audio::preloadEffectAsync(const std::string& file) {
    if (hasDevice) effects->decodeAhead(file);
}

void Audio::unloadEffect(const std::string& file) {
    // Queued lines point to the chunk that is about to be freed, so they go first.
    voices->forget([&](const VoiceQueue::Line& line) { return line.file == file; });
    updateDuck();
    // The mixer silences the channels that play an effect before it frees that.
    effects->unload(file);
}

void Audio::releaseUnusedEffects(const std::set<std::string>& spared) {
    effects->releaseUnused(spared);
}

void Audio::releaseEffect(const std::string& file) {
    effects->release(file);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume = volume;
    bus->setEffectsVolume(volume);
}

Audio& audio() {
    static Immortal<Audio> instance;
    return *instance;
}

}  // namespace vx
