#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace vx {

/// Pixels in memory, row by row from the top, with straight alpha. Usable on any thread.
struct Image {
    /// No picture is wider or higher.
    static constexpr int LONGEST_SIDE = 4096;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    /// Decodes a PNG or JPEG file; nothing, after a `missing asset:` line, when it cannot.
    static std::optional<Image> load(const std::string& path);

    /// Clear for a pixel outside the image.
    Color at(int column, int row) const;
    bool savePng(const std::string& path) const;
    bool saveJpeg(const std::string& path) const;
};

}  // namespace vx
