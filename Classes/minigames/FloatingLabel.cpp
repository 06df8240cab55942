/*
 * Replays a rise and fade on a single bitmap label, so a new showing cuts off the one still
 * running.
 */
#include "Classes/minigames/FloatingLabel.h"

#include "engine/actions/Actions.h"

using namespace vx;

void FloatingLabel::prepare(Node& parent) {
    if (label) return;
    parent.addChild(label = BitmapLabel::create(font, ""));
    if (label) label->setOpacity(0);
}

void FloatingLabel::show(Node& parent, const std::string& text, Vec2 position) {
    constexpr float SECONDS = 0.5f;
    constexpr Vec2 RISE{0, 100};
    if (!label) parent.addChild(label = BitmapLabel::create(font, text));
    if (!label) return;
    // A rise still under way would add to the new one, and its fade would dim the new text.
    label->stopAllActions();
    label->setText(text);
    label->setOpacity(255);
    label->setPosition(position);
    label->runAction(act::together({act::moveBy(SECONDS, RISE), act::fadeOut(SECONDS)}));
}
