// The presets for the moment at which a use begins.

#include "Classes/libs/runtimetool/tool_effect/PresetSteps.h"
#include "engine/render/View.h"

using namespace vx;

namespace {

// Openings that several presets share. Each calls `stop` before it starts a movement of its own,
// and the preset adds the use picture's way to the finger where the opening does not.
struct UsingSteps : PresetSteps {
    using PresetSteps::PresetSteps;

    void showUseAlone() {
        stop();
        hide({resting, select});
        show({use});
    }

    /// Takes the use picture out and leaves the resting one standing.
    void fadeSelectAway(float seconds) {
        // The select picture's visibility is left alone: it is seen fading only if it was showing,
        // and it ends at opacity 0, not hidden.
        stop();
        show({resting, use});
        fadeOut(select, seconds);
    }

    /// Takes the use picture out and leaves nothing behind.
    void fadeRestingAway(float seconds) {
        stop();
        // The resting picture has to be visible for its fade to be seen. It too ends at opacity 0,
        // so showing it again later also takes `makeOpaque`.
        show({resting, use});
        hide({select});
        fadeOut(resting, seconds);
    }

    void turnAsItIs(float degrees) {
        makeOpaque(resting);
        stop();
        turnTo(degrees, 0.3f);
    }
};

}  // namespace

EFFECT_PRESET(Using_1, UsingSteps) {
    showUseAlone();
    follow();
}

EFFECT_PRESET(Using_2, UsingSteps) {
    makeOpaque(resting);
    follow();
    show({resting, use});
    hide({select});
}

EFFECT_PRESET(Using_3, UsingSteps) {
    // On false the preset ends before `stop`, so it neither halts nor restarts anything itself.
    if (!toggleActive()) return;
    stop();
    liftAndRock();
}

EFFECT_PRESET(Using_4, UsingSteps) {
    turnAsItIs(-90);
}

EFFECT_PRESET(Using_5, UsingSteps) {
    turnAsItIs(-45);
}

EFFECT_PRESET(Using_6, UsingSteps) {
    showUseAlone();
    turnTo(-45, 0.3f);
}

EFFECT_PRESET(UsingShadow_3, UsingSteps) {
    fadeSelectAway(0.15f);
    turnTo(-45, 0.15f);
}

EFFECT_PRESET(UsingShadow_4, UsingSteps) {
    stop();
    // Visibility and opacity are separate: `show` alone would not bring back a picture that an
    // earlier fade left at 0.
    makeOpaque(use);
    show({use});
    hide({select});
    fadeOut(resting, 0.3f);
    follow();
}

EFFECT_PRESET(UsingShadow_5, UsingSteps) {
    fadeSelectAway(0.15f);
    makeOpaque(use);
    tool.moveUseToTouchPos(false);
}

EFFECT_PRESET(UsingShadow_6, UsingSteps) {
    fadeSelectAway(0.3f);
    turnTo(45, 0.15f);
}

EFFECT_PRESET(UsingShadow_7, UsingSteps) {
    fadeRestingAway(0.3f);
    turnTo(-45, 0.3f);
}

EFFECT_PRESET(UsingShadow_8, UsingSteps) {
    fadeRestingAway(0.15f);
    turnTo(45, 0.15f);
}

EFFECT_PRESET(UsingShadow_9, UsingSteps) {
    fadeRestingAway(0.3f);
    turnTo(-120, 0.15f);
}

EFFECT_PRESET(UsingShadow_10, UsingSteps) {
    if (!toggleActive()) return;
    stop();
    // The window's center is converted to the tool's own space, in which its pictures are placed.
    use->setPosition(tool.toLocal(view().getWindowSize().center()));
    show({select, use});
    play(select, {act::moveTo(0.4f, tool.getOriginPos(select) + Vec2{0, 40})});
    // A second `play` runs beside the first, so the rocking starts during the rise. In one
    // sequence it would wait 0.4 s for the rise to end.
    play(select, {rock(0.5f, 20, 1)});
    play(resting, {act::moveTo(0.8f, tool.getOriginPos(resting) + Vec2{0, -5})});
    fadeOut(resting, 0.6f);
}

EFFECT_PRESET(UsingShadow_11, UsingSteps) {
    fadeSelectAway(0.15f);
    turnTo(-90, 0.15f);
}

EFFECT_PRESET(UsingShadow_20, UsingSteps) {
    showUseAlone();
    follow();
    // `shadow()` may be null, which `hide` skips.
    hide({shadow()});
}
