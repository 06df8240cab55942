#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace vx {

/// What a particle file says; docs/asset-formats.md explains each field.
struct ParticleEffect {
    /// Each particle draws its own value from it.
    struct Range {
        float least = 0;
        float most = 0;
    };

    /// Throws what `readAsset` catches.
    explicit ParticleEffect(const std::string& path);
    /// The files read so far are read again, for one that has changed.
    static void forgetFiles();

    RefPtr<Texture> texture;
    int burst;
    float rate;
    float duration;  ///< Negative for ever.
    Range life;
    Size area;
    Range direction;
    Range speed;
    Vec2 gravity;
    Range startSize;
    std::optional<Range> endSize;
    Range rotation;
    Range spin;
    std::vector<Color> colors;
    float fade;
    bool additive;
    bool trail;
};

}  // namespace vx
