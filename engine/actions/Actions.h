#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/core/Geometry.h"

/// Makes actions: `node->runAction(act::sequence({act::moveBy(0.5f, {0, 100}), act::hide()}))`.
/// Times are seconds. An action "to" a value starts from wherever the node is when its turn comes.
namespace vx::act {

/// Moves and jumps that run together add up.
Action* moveBy(float seconds, Vec2 offset, Ease ease = Ease::Linear);
Action* moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);
Action* jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action* jumpTo(float seconds, Vec2 position, float height, int jumps);

Action* rotateBy(float seconds, float degrees);
Action* rotateTo(float seconds, float degrees);
Action* scaleBy(float seconds, float factor);
Action* scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
Action* scaleTo(float seconds, Vec2 scale, Ease ease = Ease::Linear);
Action* fadeTo(float seconds, std::uint8_t opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);

Action* delay(float seconds);
/// An empty function does nothing. When the call stops the node's actions, as removing the node
/// does, the rest of its sequence does not run.
Action* call(std::function<void()> function);
/// `delay`, then `call`.
Action* after(float seconds, std::function<void()> function);
Action* show();
Action* hide();
/// Calls that follow it directly in a sequence still run.
Action* removeSelf();

/// One after the other, carrying left-over time. Null entries are skipped, here and in `together`.
Action* sequence(const std::vector<Action*>& actions);
/// All at once, until the longest has finished.
Action* together(const std::vector<Action*>& actions);
Action* repeat(Action* action, int times);
Action* forever(Action* action);

}  // namespace vx::act
