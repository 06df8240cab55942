// The presets for the moment at which a touch picks a tool.

#include "Classes/libs/runtimetool/tool_effect/PresetSteps.h"

using namespace vx;

// The empty body leaves the pictures as they are.
EFFECT_PRESET(BeforeEffect_None, PresetSteps) {}

EFFECT_PRESET(Before_1, PresetSteps) {
    stop();
    liftAndRock();
}

EFFECT_PRESET(Before_2, PresetSteps) {
    stop();
    liftAndRock();
}

EFFECT_PRESET(BeforeEffect_3, PresetSteps) {
    stop();
    hide({resting});
    show({select, use});
    // The empty offset makes both hops land where they began.
    play(use, {act::jumpBy(0.5f, {}, 30, 2)});
}

EFFECT_PRESET(Before_3, PresetSteps) {
    stop();
    // Only a new use dims the resting picture; a touch that continues the active tool keeps its
    // opacity.
    if (!continuing) resting->setOpacity(150);
}

EFFECT_PRESET(BeforeNext, PresetSteps) {
    stop();
    hide({resting});
    select->setOpacity(160);
    show({select});
}
