#include "engine/audio/Decoders.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vx::decoders {
namespace {

/// The kinds of file that the game's sounds come in, and what the tests write.
constexpr int KINDS = MIX_INIT_MP3 | MIX_INIT_OGG;

/// SDL frees its error buffer by itself only on threads that it started.
void freeErrorBufferAtExit() {
    thread_local struct ErrorBuffer {
        ~ErrorBuffer() { SDL_TLSCleanup(); }
    } errorBuffer;
}

}  // namespace

void open() {
    Mix_Init(KINDS);
}

void close() {
    Mix_Quit();
}

Mix_Chunk* decodeEffect(const std::string& path) {
    freeErrorBufferAtExit();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        SDL_SetError("no such file");
        return nullptr;
    }
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    if (bytes.empty()) {
        SDL_SetError("empty or unreadable file");
        return nullptr;
    }
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())),
                          SDL_TRUE);
}

std::size_t bytesOf(const Mix_Chunk& effect) {
    return effect.alen;
}

void release(Mix_Chunk* effect) {
    Mix_FreeChunk(effect);
}

_Mix_Music* openTrack(const std::string& path) {
    freeErrorBufferAtExit();
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    return stream ? Mix_LoadMUS_RW(stream, SDL_TRUE) : nullptr;
}

std::string lastError() {
    return SDL_GetError();
}

}  // namespace vx::decoders
