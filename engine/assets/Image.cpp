/*
 * Reads a picture file whole, picks the format by its opening bytes, and checks the ending and the
 * size in the header before a decoder runs. The decoded surface then becomes an `Image` with its
 * own pixels. Faults on the way are thrown as `BadAsset`, which `readAsset` in `load` turns into
 * an empty result. Saving goes the other way, through a surface that only borrows the pixels.
 */
#include "engine/assets/Image.h"

#include <SDL_image.h>

#include <string_view>

#include "engine/assets/DecodeLog.h"
#include "engine/assets/Field.h"
#include "engine/assets/Surface.h"
#include "engine/storage/Files.h"

namespace vx {
namespace {

using namespace std::literals;

/// Makes the picture library safe to call on this thread.
void prepareLibrary() {
    // The initialiser of a static runs once even when several threads arrive together, and the
    // others wait for it.
    [[maybe_unused]] static const int once = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    prepareSurfaces();
    // SDL frees its error buffer by itself only on threads that it started.
    thread_local struct ErrorBuffer {
        ~ErrorBuffer() { SDL_TLSCleanup(); }
    } errorBuffer;
}

// The first byte is the highest: 01 2C gives 1 * 256 + 44 = 300.
std::size_t readBigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    if (offset + length > bytes.size()) throw BadAsset("is cut short");
    std::size_t value = 0;
    for (const unsigned char byte : bytes.substr(offset, length)) value = value << 8 | byte;
    return value;
}

void checkSide(std::size_t pixels) {
    if (pixels == 0 || pixels > Image::LONGEST_SIDE) throw BadAsset("has an absurd size");
}

void checkPngSize(std::string_view bytes) {
    // The signature, the first chunk's length and its type fill the 16 bytes before the width.
    constexpr std::size_t WIDTH_OFFSET = 16;
    constexpr std::size_t HEIGHT_OFFSET = 20;
    checkSide(readBigEndian(bytes, WIDTH_OFFSET, 4));
    checkSide(readBigEndian(bytes, HEIGHT_OFFSET, 4));
}

/// Walks the segments, each a marker and a length, up to the one that starts the frame.
void checkJpegSize(std::string_view bytes) {
    constexpr std::size_t BASELINE_FRAME = 0xFFC0;
    constexpr std::size_t PROGRESSIVE_FRAME = 0xFFC2;
    constexpr std::size_t HUFFMAN_TABLES = 0xFFC4;
    constexpr std::size_t QUANTISATION_TABLES = 0xFFDB;
    constexpr std::size_t COMMENT = 0xFFFE;
    // A length counts its own two bytes but not the marker's, hence the extra 2: a segment at 2
    // with length 16 is followed by one at 20. The offset grows each round and `readBigEndian`
    // throws past the end, so the walk ends on any input.
    for (std::size_t offset = 2;; offset += 2 + readBigEndian(bytes, offset + 2, 2)) {
        const std::size_t marker = readBigEndian(bytes, offset, 2);
        if (marker >= BASELINE_FRAME && marker <= PROGRESSIVE_FRAME) {
            // The marker, the length and one byte of sample precision come first, so the height
            // lies at 5 and the width at 7.
            checkSide(readBigEndian(bytes, offset + 5, 2));
            return checkSide(readBigEndian(bytes, offset + 7, 2));
        }
        // The start of a scan, 0xFFDA, is below the accepted range, so a scan that comes before
        // any frame is refused and the walk never enters compressed data.
        if (marker != HUFFMAN_TABLES && (marker < QUANTISATION_TABLES || marker > COMMENT))
            throw BadAsset("is damaged");
    }
}

/// The decoders allocate whatever a header asks for, and make up the rest of a file that is cut
/// short, so both are checked beforehand.
struct Format {
    std::string_view beginning;
    std::string_view ending;
    void (*checkSize)(std::string_view bytes);
    SDL_Surface* (*decode)(SDL_RWops* source);
};

// The `sv` suffix keeps the full length, where a plain C string would end at the first zero byte.
constexpr Format FORMATS[] = {
    {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv, "IEND\xAE\x42\x60\x82"sv, checkPngSize, IMG_LoadPNG_RW},
    {"\xFF\xD8"sv, "\xFF\xD9"sv, checkJpegSize, IMG_LoadJPG_RW},
};

std::optional<Image> decode(std::string_view bytes, const Format& format) {
    if (!bytes.ends_with(format.ending)) throw BadAsset("is cut short");
    format.checkSize(bytes);
    prepareLibrary();
    // The stream reads `bytes` in place, and the format's decoder leaves it open, so it is closed
    // here.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), std::ssize(bytes)), SDL_RWclose);
    std::optional<Image> image = toImage(ownSurface(format.decode(source.get())));
    if (!image) throw BadAsset("is damaged");
    return image;
}

/// A surface over the image's own pixels, for reading only.
Surface borrowSurface(const Image& image) {
    prepareLibrary();
    // There is no pixel to point at, and the null surface makes both savers return false.
    if (image.pixels.empty()) return ownSurface(nullptr);
    return ownSurface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(image.pixels.data()), image.width, image.height, 32,
        image.width * sizeof(Color), SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

std::optional<Image> Image::load(const std::string& path) {
    // Noted before the read, so a file that then fails to load is listed as well.
    decodes().note(path);
    return readAsset(path, [&] {
        const std::optional<std::string> bytes = files().read(path);
        if (!bytes) throw BadAsset("cannot be read");
        for (const Format& format : FORMATS) {
            if (bytes->starts_with(format.beginning)) return decode(*bytes, format);
        }
        throw BadAsset("is neither PNG nor JPEG");
    });
}

Color Image::at(int column, int row) const {
    if (column < 0 || column >= width || row < 0 || row >= height) return CLEAR;
    return pixels[row * width + column];
}

bool Image::savePng(const std::string& path) const {
    const Surface surface = borrowSurface(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

bool Image::saveJpeg(const std::string& path) const {
    constexpr int QUALITY = 90;
    const Surface surface = borrowSurface(*this);
    return surface && IMG_SaveJPG(surface.get(), path.c_str(), QUALITY) == 0;
}

}  // namespace vx
