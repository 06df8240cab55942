/*
 * Gives a tool at work a particle effect that follows its action point, and keeps a list of result
 * nodes for the logics built on it. `setToolAndNode` has to come before `setData`, because the
 * refresh attaches the particle to whichever target node is set by then. A press shows the
 * particle, moves place it again, and both a normal end and an abandoned use hide it.
 */
#include "Classes/libs/runtimetool/tool_effect/OperateLogic.h"

#include <algorithm>

#include "Classes/libs/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/libs/runtimetool/tool_core/Tool.h"
#include "engine/armature/Armature.h"
#include "engine/particles/ParticleSystem.h"

using namespace vx;

namespace {

constexpr int PARTICLE_Z = 50;
constexpr Vec2 OFF_SCREEN{-100, -100};

}  // namespace

REGISTER_RUNTIME(OperateLogic);

OperateLogic::~OperateLogic() {
    // The target node holds the particle as its child, so it would otherwise outlive the logic.
    if (particle) particle->removeFromParent();
}

void OperateLogic::setToolAndNode(Tool* newTool, Node* node) {
    tool = newTool;
    targetNode = node;
}

void OperateLogic::setData(ToolBean* record) {
    bean = record;
    dataRefresh();
}

Armature* OperateLogic::getTargetArmature() const {
    // Null without a record, and also when the record's target is some other kind of node.
    return bean ? dynamic_cast<Armature*>(bean->targetNode.get()) : nullptr;
}

void OperateLogic::dataRefresh() {
    if (!bean || bean->particle.empty()) return;
    if (particle) particle->removeFromParent();
    particle = ParticleSystem::create(bean->particle);
    // A new particle stays hidden until the first press.
    hideParticle();
    if (targetNode) targetNode->addChild(particle, PARTICLE_Z);
}

void OperateLogic::touchDown(Vec2) {
    if (particle) particle->setVisible(true);
    placeParticle();
}

void OperateLogic::touchMove(Vec2, Vec2) {
    placeParticle();
}

void OperateLogic::touchEnd(Vec2) {
    hideParticle();
}

void OperateLogic::abandonUse() {
    hideParticle();
}

void OperateLogic::addResult(Node* node) {
    if (node && !std::ranges::count(results, node, &RefPtr<Node>::get)) results.emplace_back(node);
}

void OperateLogic::placeParticle() {
    if (particle && tool) particle->setPosition(tool->getActionPos());
}

void OperateLogic::hideParticle() {
    if (!particle) return;
    particle->setVisible(false);
    particle->setPosition(OFF_SCREEN);
}
