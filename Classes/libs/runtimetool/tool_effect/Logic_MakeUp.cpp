/*
 * Registers the logic and makes a new instance for each request.
 */
#include "Classes/libs/runtimetool/tool_effect/Logic_MakeUp.h"

#include "Classes/libs/runtimetool/tool_core/RuntimeFactory.h"

REGISTER_RUNTIME(Logic_MakeUp);

vx::Ref* Logic_MakeUp::createRuntime() {
    return vx::create<Logic_MakeUp>();
}
