/*
 * Changes the opacity of a target armature's bone displays as a tool is dragged over them.
 * `dataRefresh` turns the matching bones into named world rectangles; a move then looks up the
 * rectangle under its previous point, changes that bone's display and sends `DONE` with the bone's
 * name. The rectangles are a snapshot and do not follow the armature until the next `dataRefresh`.
 */
#include "Classes/libs/runtimetool/tool_effect/RegionLogics.h"

#include "Classes/app/NodeHelper.h"
#include "Classes/libs/runtimetool/tool_core/RuntimeFactory.h"
#include "engine/armature/Armature.h"
#include "engine/particles/ParticleSystem.h"

using namespace vx;

namespace {

constexpr int MOVES_PER_RUB = 42;
constexpr int OPACITY_PER_RUB = 51;

}  // namespace

REGISTER_RUNTIME(OperateLogic_rect);
REGISTER_RUNTIME(Logic_5);
REGISTER_RUNTIME(Logic_6);
REGISTER_RUNTIME(Logic_8);

void OperateLogic_rect::dataRefresh() {
    OperateLogic::dataRefresh();
    const Armature* armature = getTargetArmature();
    if (!armature) return;
    regions.clear();
    for (const Bone* bone : armature->getBones()) {
        const Node* display = bone->getDisplayNode();
        // An empty bone name is found in every string, so it takes in all bones that have a
        // display.
        if (display && bone->getName().find(bean->boneName) != std::string::npos)
            regions.emplace(bone->getName(), NodeHelper::getNodeRectInWorld(display));
    }
}

std::string OperateLogic_rect::getRegionAt(Vec2 point) const {
    return findRectAt(regions, point).value_or(NO_RECT);
}

Node* OperateLogic_rect::getDisplay(const std::string& region) const {
    const Armature* armature = getTargetArmature();
    const Bone* bone = armature && region != NO_RECT ? armature->getBone(region) : nullptr;
    return bone ? bone->getDisplayNode() : nullptr;
}

bool OperateLogic_rect::paint(const std::string& region, std::uint8_t opacity) {
    Node* display = getDisplay(region);
    if (!display) return false;
    display->setOpacity(opacity);
    send(DONE, region);
    return true;
}

void Logic_5::touchMove(Vec2 previous, Vec2) {
    const std::string region = getRegionAt(previous);
    // Erasing the region is what limits it to one report: later moves there find `NO_RECT` or an
    // overlapping region.
    if (paint(region, 255)) regions.erase(region);
}

void Logic_6::touchMove(Vec2 previous, Vec2) {
    paint(getRegionAt(previous), 0);
}

void Logic_8::touchMove(Vec2 previous, Vec2) {
    const std::string region = getRegionAt(previous);
    const RefPtr<Node> display = getDisplay(region);
    // The count is shared by all regions: 20 moves over one and 22 over another make a rub on the
    // second.
    if (!display || ++moveCount < MOVES_PER_RUB) return;
    moveCount = 0;
    // Five rubs take 255 through 204, 153, 102 and 51 to 0. A sixth would fall below 0 and ends
    // here, with no report and no burst.
    const int opacityLeft = display->getOpacity() - OPACITY_PER_RUB;
    if (opacityLeft < 0) return;
    send(DONE, region);
    addBurst(previous);
    display->setOpacity(static_cast<std::uint8_t>(opacityLeft));
}

void Logic_8::addBurst(Vec2 point) {
    if (!targetNode || !bean || bean->particle.empty()) return;
    ParticleSystem* burst = ParticleSystem::create(bean->particle);
    if (!burst) return;
    burst->setPosition(point);
    burst->setRemoveWhenFinished(true);
    targetNode->addChild(burst);
}
