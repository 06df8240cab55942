// What a treatment shows while the tools work: arrows, fades and pulses.

#include <algorithm>

#include "Classes/app/VisibleRect.h"
#include "Classes/treatment/CustomLevelLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"

using namespace vx;

namespace {

/// The arrow's picture points to the right.
struct ArrowPose {
    // Rotation of the picture, which `mirrored` flips from right to left.
    float degrees;
    bool mirrored;
    // The point of the picture that is put on the spot shown.
    Vec2 anchor;
    // How far the arrow moves out before it comes back.
    Vec2 bob;
};

/// In the order of `Direction`.
constexpr ArrowPose ARROW_POSES[] = {
    {-90, false, anchor::TOP, {0, -10}},    {90, false, anchor::BOTTOM, {0, -10}},
    {0, true, anchor::LEFT, {-10, 0}},      {0, false, anchor::RIGHT, {10, 0}},
    {-30, false, anchor::MIDDLE, {10, 10}}, {30, false, anchor::RIGHT, {-10, 10}},
    {150, false, anchor::LEFT, {-10, 10}},  {-150, false, anchor::LEFT, {-10, 10}},
};

// The tags tell a fade from a reveal. Neither replaces the other, as each run has a stepper node
// of its own.
constexpr int FADE_TAG = 1949;
constexpr int REVEAL_TAG = 1954;

// Null for a missing bone as well as for one without a display, so callers need a single check.
Node* displayOf(const Bone* bone) {
    return bone ? bone->getDisplayNode() : nullptr;
}

// An empty name removes all children. Any other name removes one child at most, even if several
// share it.
void removeChildren(Node* layer, const std::string& name) {
    if (!layer) return;
    if (name.empty()) return layer->removeAllChildren();
    if (Node* child = layer->getChildByName(name)) child->removeFromParent();
}

// One second per beat. The scales are absolute, so whoever stops the pulse has to set the scale
// back to 1.
Action* pulse() {
    return act::forever(act::sequence({act::scaleTo(0.5f, 1.2f), act::scaleTo(0.5f, 1.0f)}));
}

}  // namespace

// Null when the picture is missing. The arrow's name is what `dismissIndicator` takes to remove
// it.
Sprite* CustomLevelLayer::showIndicator(const Vec2& point, Direction direction,
                                        const std::string& arrowName) {
    constexpr float BOB_SECONDS = 0.25f;
    Sprite* arrow = Sprite::createWithFrameName("arrow.png");
    if (!arrow) return nullptr;
    indicatorLayer->addChild(arrow);
    arrow->setName(arrowName);
    // `Direction` counts from 1: value 4 takes the fourth entry, at index 3.
    const ArrowPose& pose = ARROW_POSES[static_cast<int>(direction) - 1];
    arrow->setRotation(pose.degrees);
    arrow->setFlippedX(pose.mirrored);
    arrow->setAnchor(pose.anchor);
    arrow->setPosition(point);
    // Out and back in half a second. The two moves cancel out, so the arrow does not drift.
    arrow->runAction(act::forever(
        act::sequence({act::moveBy(BOB_SECONDS, pose.bob), act::moveBy(BOB_SECONDS, -pose.bob)})));
    return arrow;
}

// The rect's left edge decides, not its middle. With the screen's centre at x = 480, a rect from
// 400 to 900 gets its arrow on the left, at 395, pointing right. One that starts at 480 or beyond
// gets it on the right, pointing left.
void CustomLevelLayer::showIndicator(Rect rect, const std::string& arrowName) {
    constexpr Vec2 GAP{5, 0};
    if (rect.minX() < VisibleRect::center().x) {
        showIndicator(rect.at(anchor::LEFT) - GAP, Direction::Right, arrowName);
    } else {
        showIndicator(rect.at(anchor::RIGHT) + GAP, Direction::Left, arrowName);
    }
}

void CustomLevelLayer::dismissIndicator(const std::string& arrowName) {
    removeChildren(indicatorLayer, arrowName);
}

void CustomLevelLayer::resetToolsLayer(const std::string& childName) {
    removeChildren(toolsLayer, childName);
}

// Returns the new opacity, or -1 without a node. The fraction is dropped on each call: from 100, a
// step of 2.5 gives 102 and a step of -2.5 gives 97. A positive step below 1 therefore changes
// nothing.
int CustomLevelLayer::showNode(Node* node, float step) {
    if (!node) return -1;
    node->setOpacity(static_cast<std::uint8_t>(std::clamp(node->getOpacity() + step, 0.f, 255.f)));
    return node->getOpacity();
}

int CustomLevelLayer::showBone(Bone* bone, float step) {
    return showNode(displayOf(bone), step);
}

int CustomLevelLayer::fadeNode(Node* node, float step) {
    return showNode(node, -step);
}

int CustomLevelLayer::fadeBone(Bone* bone, float step) {
    return fadeNode(displayOf(bone), step);
}

// `step` is given as a positive number. Its sign is turned here, which is how `stepOpacity` knows
// a fade from a reveal.
void CustomLevelLayer::fadeNodeTo(Node* node, std::uint8_t target, float step, Done done) {
    stepOpacity(node, target, -step, FADE_TAG, std::move(done));
}

void CustomLevelLayer::fadeBoneTo(Bone* bone, std::uint8_t target, float step, Done done) {
    fadeNodeTo(displayOf(bone), target, step, std::move(done));
}

// Fades out completely. Without a bone or a display nothing starts, and `done` is not called.
void CustomLevelLayer::fadeBoneAuto(Bone* bone, float step, Done done) {
    fadeBoneTo(bone, 0, step, std::move(done));
}

void CustomLevelLayer::showBoneTo(Bone* bone, std::uint8_t target, float step, Done done) {
    stepOpacity(displayOf(bone), target, step, REVEAL_TAG, std::move(done));
}

// Steps every 0.1 seconds until the target is reached or passed, then sets it exactly. From 255 to
// 0 with a step of -50 it goes 205, 155, 105, 55, 5, 0: six steps, 0.6 seconds. A node that is
// already past the target jumps to it on the first step.
void CustomLevelLayer::stepOpacity(Node* node, std::uint8_t target, float step, int actionTag,
                                   Done done) {
    constexpr float STEP_INTERVAL = 0.1f;
    if (!node) return;
    // The timer sits on a node of its own, so stopping the faded node's actions does not end it,
    // while `stopWork` can end all of them through `steppers`.
    Node* stepper = Node::create();
    addChild(stepper);
    // Finished steppers have left null entries behind. Dropping them here keeps the list from
    // growing.
    std::erase(steppers, nullptr);
    steppers.emplace_back(stepper);
    // The reference keeps the faded node alive as long as the stepper may still touch it.
    const auto takeStep = [=, stepped = RefPtr(node), done = std::move(done)] {
        const int reached = showNode(stepped, step);
        if (step < 0 ? reached > target : reached < target) return;
        stepped->setOpacity(target);
        stepper->removeFromParent();
        if (done) done();
    };
    stepper->runAction(act::forever(act::after(STEP_INTERVAL, takeStep)), actionTag);
}

// The check by tag keeps a second call from starting a second pulse on the same node.
void CustomLevelLayer::setNodeScale(Node* node) {
    if (node && !node->hasAction(PULSE_TAG)) node->runAction(pulse(), PULSE_TAG);
}

void CustomLevelLayer::setBoneScale(Bone* bone) {
    if (bone) bone->runAction(pulse());
}

// With a count of 3 it sets name_1, name_2 and name_3, but not the bare name. With 0 or less it
// sets only the bare name. Bones that are missing or have no display are passed over.
void CustomLevelLayer::setBoneVisible(Armature* armature, const std::string& boneName, int count,
                                      bool show) {
    if (!armature) return;
    const auto setShown = [&](const std::string& fullName) {
        if (Node* display = displayOf(armature->getBone(fullName))) display->setVisible(show);
    };
    if (count <= 0) setShown(boneName);
    for (int number = 1; number <= count; ++number)
        setShown(format("%s_%d", boneName.c_str(), number));
}
