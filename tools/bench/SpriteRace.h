#pragma once

#include "tools/Timings.h"

/// The frame times of the engine and of a `BareLoop`, for the same moving sprites.
struct SpriteRace {
    static constexpr int SPRITE_COUNT = 5000;
    static constexpr int SIDE = 32;

    /// Takes over the stage of the running engine. The two draw in turn, so that whatever else the
    /// machine does slows both alike. Throws when their pictures differ.
    static SpriteRace run();

    Timings engine;
    Timings bare;
};
