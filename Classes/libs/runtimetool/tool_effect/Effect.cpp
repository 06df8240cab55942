/*
 * Registers the base effect, whose run only writes a log line.
 */
#include "Classes/libs/runtimetool/tool_effect/Effect.h"

#include "Classes/libs/runtimetool/tool_core/RuntimeFactory.h"
#include "engine/core/Log.h"

REGISTER_RUNTIME(Effect);

void Effect::execute(Tool*, bool) {
    vx::log("Effect execute!");
}
