#include "engine/audio/MixBus.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <utility>

#include "engine/audio/Mixing.h"

namespace vx {
namespace {

constexpr int FOREVER = -1;
/// More than any block the device asks for: 16384 frames.
constexpr std::size_t MOST_FRAMES = 1 << 14;

/// The mixer tells of ended channels without saying to whom.
std::atomic<MixBus*> attached = nullptr;

std::size_t index(MixBus::Role role) {
    return static_cast<std::size_t>(role);
}

}  // namespace

MixBus::MixBus() : duck(SAMPLE_RATE), limiter(STEREO, SAMPLE_RATE) {
    for (std::vector<float>& part : parts) part.assign(MOST_FRAMES * STEREO, 0);
}

MixBus::~MixBus() {
    detach();
}

void MixBus::attach() {
    duck.reset();
    limiter.reset();
    attached = this;
    Mix_ChannelFinished(onEnded);
    Mix_SetPostMix(onMix, this);
}

void MixBus::detach() {
    if (attached != this) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_ChannelFinished(nullptr);
    attached = nullptr;
}

void MixBus::play(int channel, unsigned id, Role role, Mix_Chunk* chunk, bool loop) {
    // Halting takes the mixer's lock, so that no block that ends the last effect on the channel
    // is still being mixed when the channel is given the new one.
    Mix_HaltChannel(channel);
    ids[channel] = id;
    roles[channel] = role;
    Mix_UnregisterAllEffects(channel);
    // The mixer drops a channel's effects when it ends, and keeps them on one that is not
    // playing: registered first, the effect has the very first block.
    Mix_RegisterEffect(channel, onChannel, nullptr, this);
    Mix_Volume(channel, MIX_MAX_VOLUME);
    Mix_PlayChannel(channel, chunk, loop ? FOREVER : 0);
}

void MixBus::setVoiceDue(bool due, bool waits) {
    lineWaits = waits;
    voiceDue = due;
}

float MixBus::secondsToDucked() const {
    return Duck::secondsToDown(duckLevel);
}

std::vector<unsigned> MixBus::takeEnded() {
    const std::scoped_lock lock(endedMutex);
    return std::exchange(ended, {});
}

void MixBus::onChannel(int channel, void* samples, int bytes, void* self) {
    MixBus& bus = *static_cast<MixBus*>(self);
    if (bus.blockOf[channel] != bus.block) {
        bus.blockOf[channel] = bus.block;
        bus.reached[channel] = 0;
    }
    auto* sound = static_cast<float*>(samples);
    const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(float);
    std::vector<float>& part = bus.parts[index(bus.roles[channel])];
    const std::size_t from = bus.reached[channel] * STEREO;
    const float volume = bus.effectsVolume;
    // The channel adds nothing to the mix itself: its part does, turned down or not.
    for (std::size_t i = 0; i < count && from + i < part.size(); ++i)
        part[from + i] += std::exchange(sound[i], 0.0f) * volume;
    bus.reached[channel] += count / STEREO;
    if (bus.roles[channel] == Role::Voice)
        bus.voiceReached = std::max(bus.voiceReached, bus.reached[channel]);
}

void MixBus::onEnded(int channel) {
    MixBus* bus = attached;
    if (!bus) return;
    const unsigned id = bus->ids[channel].exchange(0);
    if (id == 0) return;
    if (bus->roles[channel] == Role::Voice && !bus->lineWaits) bus->voiceDue = false;
    const std::scoped_lock lock(bus->endedMutex);
    bus->ended.push_back(id);
}

void MixBus::onMix(void* self, unsigned char* samples, int bytes) {
    const std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(float) * STEREO);
    static_cast<MixBus*>(self)->mix(reinterpret_cast<float*>(samples), frames);
}

void MixBus::mix(float* samples, std::size_t frames) {
    // What is in the block so far is the music.
    std::vector<float>& rest = parts[index(Role::Rest)];
    std::vector<float>& under = parts[index(Role::Under)];
    std::vector<float>& voice = parts[index(Role::Voice)];
    const bool due = voiceDue;
    // A voice that ended within the block keeps the rest down to its last sample.
    const std::size_t voiceTo = std::exchange(voiceReached, 0) * STEREO;
    const std::size_t count = std::min(frames, MOST_FRAMES) * STEREO;
    for (std::size_t i = 0; i < count; i += STEREO) {
        duck.advance(due || i < voiceTo);
        const float music = duck.gainFor(MUSIC_DB);
        const float restGain = duck.gainFor(REST_DB);
        const float underGain = duck.gainFor(UNDER_DB);
        for (std::size_t side = i; side < i + STEREO; ++side)
            samples[side] = samples[side] * music + rest[side] * restGain +
                            under[side] * underGain + voice[side];
    }
    for (std::vector<float>& part : parts) std::fill_n(part.begin(), count, 0.0f);
    ++block;
    duckLevel = duck.getLevel();
    limiter.process(samples, frames);
}

}  // namespace vx
