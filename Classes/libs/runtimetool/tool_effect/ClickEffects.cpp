// The presets that answer a tap on a tool.

#include "Classes/libs/runtimetool/tool_effect/PresetSteps.h"

using namespace vx;

namespace {

constexpr float UP = 30;
constexpr float DOWN = -30;

struct ClickSteps : PresetSteps {
    using PresetSteps::PresetSteps;

    /// Undoes what the touch began.
    void settle() {
        // Stopping comes first, so that a fade still under way cannot change the opacity after it
        // is set.
        stop();
        makeOpaque(resting);
    }
};

}  // namespace

EFFECT_PRESET(Click_1, ClickSteps) {
    settle();
    // This check has to come before the lock: only the hop's last step unlocks, and without a
    // visible use picture no hop is played.
    if (!use->isVisible()) return;
    lock();
    play(use, {hopTo(use, UP), unlocking()});
}

EFFECT_PRESET(Click_2, ClickSteps) {
    lock();
    settle();
    hide({resting});
    show({select});
    // The resting picture is back before the select picture hides, so the tool does not go blank
    // between the two.
    play(select, {hopTo(use, UP), showing(resting), act::hide(), unlocking()});
}

EFFECT_PRESET(Click_3, ClickSteps) {
    settle();
}

EFFECT_PRESET(Click_4, ClickSteps) {
    settle();
    if (use->isVisible()) play(use, {hopTo(use, UP)});
}

EFFECT_PRESET(ClickShadow_1, ClickSteps) {
    lock();
    settle();
    show({resting, select});
    play(select, {hopTo(use, UP)});
    // Only this sequence unlocks the tool, although the select picture hops at the same time.
    play(resting, {hopTo(use, DOWN), act::show(), showing(select), unlocking()});
}

EFFECT_PRESET(ClickShadow_2, ClickSteps) {
    settle();
    if (!use->isVisible()) return;
    lock();
    play(use, {hopTo(use, UP), makingOpaque(resting)});
    play(select, {hopTo(select, DOWN), unlocking()});
}

EFFECT_PRESET(ClickShadow_3, ClickSteps) {
    lock();
    settle();
    show({resting, select});
    play(select, {hopTo(use, UP), unlocking()});
}
