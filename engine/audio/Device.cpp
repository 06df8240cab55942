#include "engine/audio/Device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cmath>
#include <cstring>

#include "engine/audio/MixBus.h"
#include "engine/audio/Mixing.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace vx::device {
namespace {

/// What the card's own thread asks for at a time: about 23 ms.
constexpr int CARD_BLOCK_FRAMES = 1024;

/// The mixer's callback, as it gave it to the card on the game's clock.
struct Taken {
    SDL_AudioCallback mix = nullptr;
    void* data = nullptr;
    SDL_AudioDeviceID card = 0;
};

/// Both are the main thread's: the mixer opens the card on the thread that opens it.
bool taking = false;
Taken taken;

using OpenCard = SDL_AudioDeviceID (*)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int);

/// SDL's own, which the one below stands in front of.
OpenCard sdlOpenCard() {
    static const auto own = reinterpret_cast<OpenCard>(dlsym(RTLD_NEXT, "SDL_OpenAudioDevice"));
    return own;
}

void playSilence(void*, Uint8* samples, int bytes) {
    // All bits clear is 0 in float.
    std::memset(samples, 0, static_cast<std::size_t>(bytes));
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a dozen lines of its own, where our one says it all.
void silenceAlsa() {
    using Handler = decltype(&ignoreAlsaError);
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreAlsaError);
}

bool openMixer(bool onGameClock) {
    const int blockFrames = onGameClock ? static_cast<int>(framesPerStep()) : CARD_BLOCK_FRAMES;
    taking = onGameClock;
    taken = {};
    const bool opened =
        Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, STEREO, blockFrames, nullptr, 0) == 0;
    taking = false;
    if (!opened || !onGameClock || taken.mix) return opened;
    // The mixer reached SDL without passing through here, and plays in real time.
    Mix_CloseAudio();
    SDL_SetError("the mixer's callback could not be taken");
    return false;
}

}  // namespace

bool open(bool onGameClock) {
    silenceAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && openMixer(onGameClock)) {
        Mix_AllocateChannels(MixBus::CHANNELS);
        return true;
    }
    log("no audio device, playing silently (%s)", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void close() {
    Mix_CloseAudio();
    taken = {};
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void mix(float* samples, std::size_t frames) {
    if (!taken.mix) return;
    // As the card's thread calls it: the mixer's calls on the main thread take this lock too.
    SDL_LockAudioDevice(taken.card);
    taken.mix(taken.data, reinterpret_cast<Uint8*>(samples),
              static_cast<int>(frames * STEREO * sizeof(float)));
    SDL_UnlockAudioDevice(taken.card);
}

std::size_t framesPerStep() {
    return static_cast<std::size_t>(std::lround(SAMPLE_RATE * STEP_SECONDS));
}

}  // namespace vx::device

/// The mixer opens its card through here. On the game's clock the card gets silence in place of
/// the mixer's callback, which `device::mix` keeps; otherwise this is SDL's own call, unchanged.
extern "C" SDL_AudioDeviceID SDL_OpenAudioDevice(const char* name, int capture,
                                                 const SDL_AudioSpec* desired,
                                                 SDL_AudioSpec* obtained, int changes) {
    using namespace vx::device;
    const OpenCard own = sdlOpenCard();
    if (!own) {
        SDL_SetError("SDL's audio is out of reach");
        return 0;
    }
    if (!taking || !desired || capture) return own(name, capture, desired, obtained, changes);
    SDL_AudioSpec silent = *desired;
    silent.callback = playSilence;
    silent.userdata = nullptr;
    const SDL_AudioDeviceID card = own(name, capture, &silent, obtained, changes);
    if (card != 0) taken = {desired->callback, desired->userdata, card};
    return card;
}
