#pragma once

#include <cstddef>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace vx {

/// Reads sound files, on any thread once `open` has run.
///
/// The mixer sets a decoder up the first time a file of its kind is read: it loads the decoder's
/// library and marks it loaded and open in tables that every later read consults. Two first reads
/// at once race on those marks. `open` sets every decoder up on the main thread while the device
/// opens, after which reads share nothing but the tables they only look at.
namespace decoders {

void open();
void close();

/// A whole effect, decoded to the device's format; null for a file that is missing or damaged.
Mix_Chunk* decodeEffect(const std::string& path);
std::size_t bytesOf(const Mix_Chunk& effect);
void release(Mix_Chunk* effect);
/// A track that is decoded as it plays, from the file that it keeps open; null as above.
_Mix_Music* openTrack(const std::string& path);
/// Why the last read on this thread failed.
std::string lastError();

}  // namespace decoders
}  // namespace vx
