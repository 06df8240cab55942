// The presets that bring a tool home when its use has ended.

#include "Classes/libs/runtimetool/tool_effect/PresetSteps.h"
#include "engine/audio/Audio.h"

using namespace vx;

namespace {

// Each preset below that calls `lockAndStop` also puts an `unlocking()` step into one of its
// sequences. A new preset has to keep that pair, or the tool stays locked.
struct AfterSteps : PresetSteps {
    using PresetSteps::PresetSteps;

    void lockAndStop() {
        lock();
        stop();
    }

    /// The select picture swings upright and slides home, where the resting one takes over.
    void lowerSelect(Action* last) {
        hide({use});
        // The resting picture takes over after 0.3 + 0.5 = 0.8 s. The use picture, already hidden,
        // is home after 0.3 s. A null `last` means that no further step follows.
        play(select,
             {act::rotateTo(0.3f, 0), goHome(select, 0.5f), act::hide(), showing(resting), last});
        play(use, {goHome(use, 0.3f)});
    }

    /// The use picture slides home, where the resting one takes over with a clink.
    void putBack(Action* last) {
        // The capture binds to the tool and not to `this`, because an effect is made for a single
        // run and the clink comes half a second later. A tool that was hidden in the meantime
        // stays silent.
        Action* clink = act::call([&returned = tool] {
            if (returned.isVisible()) audio().playEffect(ToolPictures::PUT_BACK_SOUND);
        });
        play(use, {goHome(use, 0.5f), act::hide(), showing(resting), unlocking(), clink, last});
    }

    Action* swingHome(float seconds) const {
        // Both start at once and the longer one sets the length: with 0.5 s for the way home, the
        // picture is upright 0.2 s before it arrives.
        return act::together({goHome(use, seconds), act::rotateTo(0.3f, 0)});
    }
};

}  // namespace

EFFECT_PRESET(After_4, AfterSteps) {
    // An active tool is left alone. Nothing is locked here, so `lowerSelect` gets no unlocking
    // step.
    if (isActive()) return;
    stop();
    lowerSelect(nullptr);
}

EFFECT_PRESET(After_1, AfterSteps) {
    lockAndStop();
    lowerSelect(unlocking());
}

EFFECT_PRESET(After_2, AfterSteps) {
    lockAndStop();
    putBack(nullptr);
}

EFFECT_PRESET(After_3, AfterSteps) {
    stop();
    makeOpaque(resting);
    // No step hides the use picture, so it remains as visible at home as it was on the way.
    play(use, {goHome(use, 0.5f)});
}

EFFECT_PRESET(After_5, AfterSteps) {
    lockAndStop();
    makeOpaque(resting);
    play(use, {swingHome(0.5f), unlocking()});
}

EFFECT_PRESET(After_6, AfterSteps) {
    lockAndStop();
    makeOpaque(resting);
    play(use, {swingHome(0.5f), act::hide(), showing(resting), unlocking()});
}

EFFECT_PRESET(AfterShadow_20, AfterSteps) {
    lockAndStop();
    // The shadow comes back as the very last step, after the resting picture is shown and the tool
    // unlocked.
    putBack(showing(shadow()));
}

EFFECT_PRESET(AfterShadow_1, AfterSteps) {
    lockAndStop();
    // The fade takes the same 0.3 s as the way home, so the resting picture is fully opaque when
    // the use picture hides.
    play(resting, {act::fadeIn(0.3f)});
    play(use, {swingHome(0.3f), act::hide(), showing(resting), makingOpaque(select),
               showing(select), unlocking()});
}

EFFECT_PRESET(AfterShadow_2, AfterSteps) {
    if (isActive()) return;
    stop();
    hide({use});
    play(select, {act::rotateTo(0.2f, 0), goHome(select, 0.2f)});
    play(use, {goHome(use, 0.2f)});
    play(resting, {act::together({goHome(resting, 0.5f), act::fadeIn(0.9f)})});
}

EFFECT_PRESET(AfterShadow_4, AfterSteps) {
    lockAndStop();
    play(select, {act::fadeIn(0.3f)});
    makeOpaque(resting);
    play(use, {swingHome(0.5f), unlocking()});
}

EFFECT_PRESET(AfterNext, AfterSteps) {
    stop();
    makeOpaque(resting);
    makeOpaque(select);
    show({resting});
    hide({select});
    blink();
}
