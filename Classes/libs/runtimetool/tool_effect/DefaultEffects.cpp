// The presets that arrange a tool's pictures when it is registered.

#include "Classes/libs/runtimetool/tool_effect/PresetSteps.h"

using namespace vx;

namespace {

// Each preset ends with `saveOrigins`, after its last change of position or anchor, so that the
// origins are those of the finished arrangement. A change made after that call would not be part
// of them.
struct DefaultSteps : PresetSteps {
    using PresetSteps::PresetSteps;

    void showRestingAndUse() {
        show({resting, use});
        hide({select});
    }

    void center(Node* picture) { align(picture, anchor::MIDDLE, anchor::MIDDLE); }

    void addShadow(const std::string& frameName) {
        // Running the preset again replaces the shadow instead of adding a second one. If the new
        // frame cannot be found, the tool is left without a shadow.
        if (shadow()) shadow()->removeFromParent();
        Sprite* sprite = Sprite::createWithFrameName(frameName);
        if (!sprite) return;
        // For a picture 200 high with its anchor at 0.5 this is 100, so the shadow's foot stands
        // 10 to the left of the picture's position and 110 below it.
        const float heightBelowAnchor = resting->getContentSize().height * resting->getAnchor().y;
        sprite->setAnchor(anchor::BOTTOM);
        sprite->setPosition(resting->getPosition() + Vec2{-10, -10 - heightBelowAnchor});
        // Depth 0 keeps the shadow behind the three pictures, which start at 10.
        tool.addChild(sprite, 0, SHADOW_TAG);
    }
};

}  // namespace

EFFECT_PRESET(Default_1, DefaultSteps) {
    saveOrigins();
}

EFFECT_PRESET(Default_2, DefaultSteps) {
    showRestingAndUse();
    // The use picture's own horizontal anchor, set by the drag point, is passed back in; only the
    // vertical one becomes 0.
    align(use, {use->getAnchor().x, 0}, anchor::BOTTOM_RIGHT);
    saveOrigins();
}

EFFECT_PRESET(Default_3, DefaultSteps) {
    showRestingAndUse();
    align(use, anchor::BOTTOM_LEFT, anchor::BOTTOM_RIGHT);
    use->moveBy({5, 0});
    saveOrigins();
}

EFFECT_PRESET(Default_4, DefaultSteps) {
    showRestingAndUse();
    center(use);
    saveOrigins();
}

EFFECT_PRESET(DefaultShadow_1, DefaultSteps) {
    show({resting, select});
    saveOrigins();
}

EFFECT_PRESET(DefaultShadow_3, DefaultSteps) {
    show({resting, select, use});
    center(select);
    center(use);
    saveOrigins();
}

EFFECT_PRESET(DefaultShadow_4, DefaultSteps) {
    use->setPosition(select->getPosition());
    show({resting, select});
    saveOrigins();
}

EFFECT_PRESET(DefaultShadow_6, DefaultSteps) {
    show({resting, select, use});
    align(use, anchor::TOP, anchor::TOP);
    // Anchor and position are copied after `use` has been aligned, so both pictures hang from the
    // same point. Copied earlier, they would be the old ones.
    select->setAnchor(use->getAnchor());
    select->setPosition(use->getPosition());
    saveOrigins();
}

EFFECT_PRESET(DefaultShadow_7, DefaultSteps) {
    show({resting, select, use});
    align(select, anchor::TOP, anchor::TOP);
    align(use, anchor::BOTTOM, anchor::BOTTOM);
    saveOrigins();
}

EFFECT_PRESET(DefaultShadow_20, DefaultSteps) {
    const ToolBean* record = tool.getLogicData();
    // A tool without a record or a shadow name gets no new shadow, but its origins are saved all
    // the same.
    if (record && !record->shadowImg.empty()) addShadow(record->shadowImg);
    saveOrigins();
}

EFFECT_PRESET(DefaultNext, DefaultSteps) {
    show({resting});
    hide({select});
    blink();
    saveOrigins();
}
