/*
 * Turns poses into a bone's transform, opacity and shown display. `init` builds one hidden child
 * node for each display of the design, and from then on both the game's choice and a movement's
 * pose go through `show`, which swaps them. Two flags record what the game has set, and reaching a
 * key clears the flag of its property. `place` reads the result of the bone above, so bones have
 * to be placed parents first.
 */
#include "engine/armature/Bone.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace vx {
namespace {

Node* createDisplay(const Rig::Display& display) {
    if (display.frame) return Sprite::createWithFrame(display.frame);
    ParticleSystem* particles = ParticleSystem::create(display.particleFile);
    // A hidden system stays stopped until `show` restarts it.
    if (particles) particles->stop();
    return particles;
}

}  // namespace

bool Bone::init(const Rig::BoneDesign& design) {
    setName(design.name);
    for (const Rig::Display& display : design.displays) {
        Node* node = createDisplay(display);
        if (!node) return false;
        node->setPosition(display.position);
        node->setVisible(false);
        addChild(node);
        displays.push_back({node});
    }
    return true;
}

void Bone::setDisplayIndex(int index) {
    gameSetDisplay = true;
    show(index >= 0 && index < getDisplayCount() ? index : NO_DISPLAY);
}

Node* Bone::getDisplayNode() const {
    return displayIndex == NO_DISPLAY ? nullptr : displays[displayIndex].node.get();
}

void Bone::setOpacity(std::uint8_t value) {
    gameSetOpacity = true;
    Node::setOpacity(value);
}

void Bone::visit(Renderer& renderer, const Affine& parentTransform, float parentOpacity) {
    Node::visit(renderer, parentTransform, parentOpacity * getInheritedOpacity());
}

void Bone::poseDisplay(int index, bool atKey) {
    if (atKey) gameSetDisplay = false;
    if (!gameSetDisplay) show(index);
}

void Bone::poseOpacity(float value, bool atKey) {
    if (atKey) gameSetOpacity = false;
    // Some eases overshoot.
    if (!gameSetOpacity) Node::setOpacity(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

void Bone::place(const Pose& pose) {
    Affine posed = Affine::from(pose.position, pose.rotation, pose.scale);
    if (parentBone) {
        const Affine& above = parentBone->posedAxes;
        posed = Affine{above.xAxis, above.yAxis, parentBone->getPosition()} * posed;
    }
    setPosition(posed.origin);
    // The origin lives in the node's position and the axes here have a zero origin:
    // `getLocalTransform` multiplies the two, so an origin kept in both would count twice.
    posedAxes = {posed.xAxis, posed.yAxis, {}};
}

void Bone::show(int index) {
    // A pose may name the display that is already up; leaving here keeps its particles from
    // restarting.
    if (index == displayIndex) return;
    if (Node* old = getDisplayNode()) {
        displays[displayIndex].visible = old->isVisible();
        old->setVisible(false);
        if (auto* particles = dynamic_cast<ParticleSystem*>(old)) particles->stop();
    }
    displayIndex = index;
    if (Node* shown = getDisplayNode()) {
        shown->setVisible(displays[displayIndex].visible);
        if (auto* particles = dynamic_cast<ParticleSystem*>(shown)) particles->restart();
    }
}

float Bone::getInheritedOpacity() const {
    float inherited = 1;
    // The bones above are not parent nodes of this one, so their opacity has to be multiplied in
    // here: 255 and 51 above give 1 * 0.2 = 0.2.
    for (const Bone* above = parentBone; above; above = above->parentBone)
        inherited *= static_cast<float>(above->getOpacity()) / 255;
    return inherited;
}

std::optional<Rect> Bone::getPictureBox() const {
    const auto* picture = dynamic_cast<const Sprite*>(getDisplayNode());
    if (!picture || getOpacity() == 0 || getInheritedOpacity() == 0) return std::nullopt;
    const Rect box =
        (getLocalTransform() * picture->getLocalTransform()).apply(picture->getContentBox());
    return box.size.area() > 0 ? std::optional(box) : std::nullopt;
}

}  // namespace vx
