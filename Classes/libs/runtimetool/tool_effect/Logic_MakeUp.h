#pragma once

#include "Classes/libs/runtimetool/tool_effect/OperateLogic.h"

/// The base logic, with a number that says which of its tool's variants is chosen.
class Logic_MakeUp : public OperateLogic {
public:
    static vx::Ref* createRuntime();

    void updateIndex(int value) { index = value; }
    int getIndex() const { return index; }

private:
    int index = 1;
};
