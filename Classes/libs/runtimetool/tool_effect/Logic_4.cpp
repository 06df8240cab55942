/*
 * Shrinks away the listed nodes that lie in a slanted jet ending at the tool. A press starts a
 * timer, moves only update the jet's end, and every 0.3 s a check takes at most ten nodes. Lifting
 * or abandoning the tool stops the timer; nodes not yet reached stay listed for the next press.
 */
#include "Classes/libs/runtimetool/tool_effect/Logic_4.h"

#include "Classes/libs/runtimetool/tool_core/RuntimeFactory.h"
#include "engine/actions/Actions.h"

using namespace vx;

namespace {

constexpr float CHECK_INTERVAL = 0.3f;
constexpr int MOST_PER_CHECK = 10;
constexpr int JET_SAMPLES = 20;

}  // namespace

REGISTER_RUNTIME(Logic_4);

void Logic_4::addNode(std::vector<RefPtr<Node>>& nodes) {
    // The caller's list is empty before the first node is added; nulls and duplicates are dropped
    // by `addResult`.
    for (Node* node : std::exchange(nodes, {})) addResult(node);
}

void Logic_4::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    lastPoint = point;
    timers.every("washAway", CHECK_INTERVAL, [this](float) { washAway(); });
}

void Logic_4::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    lastPoint = current;
}

void Logic_4::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    timers.cancelAll();
}

void Logic_4::abandonUse() {
    OperateLogic::abandonUse();
    timers.cancelAll();
}

void Logic_4::washAway() {
    int washed = 0;
    for (auto result = results.begin(); result != results.end() && washed < MOST_PER_CHECK;) {
        if (!isInJet(**result)) {
            ++result;
            continue;
        }
        (*result)->runAction(act::sequence({act::scaleTo(0.3f, 0.1f), act::removeSelf()}));
        // The node leaves the list before it has finished shrinking, so the next check cannot
        // start on it again. `erase` returns the following node, hence no increment here.
        result = results.erase(result);
        ++washed;
    }
}

/// The jet runs at 45 degrees, from the screen's left edge up to the tool.
bool Logic_4::isInJet(const Node& node) const {
    const Rect area{node.getWorldPosition(), node.getContentSize()};
    for (int i = 1; i <= JET_SAMPLES; ++i) {
        // With the tool at (200, 300), sample 10 lies at x = 100 and y = 100 + 300 - 200 = 200,
        // and sample 20 is the tool's own point.
        const float x = lastPoint.x * static_cast<float>(i) / JET_SAMPLES;
        if (area.contains({x, x + lastPoint.y - lastPoint.x})) return true;
    }
    return false;
}
