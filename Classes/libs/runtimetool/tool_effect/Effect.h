#pragma once

#include "engine/core/Ref.h"

class Tool;

/// How a tool's pictures react at one moment of a touch. One is made for each run and keeps no
/// state: the tool holds it all.
class Effect : public vx::Ref {
public:
    static vx::Ref* createRuntime() { return vx::create<Effect>(); }
    virtual bool init() { return true; }

    /// `continuing` is true when the touch continues the active tool.
    virtual void execute(Tool* tool, bool continuing);
};
