#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"

namespace vx {

/// An action that lasts a fixed time and sets the node from how far it has come.
class Tween : public Action {
public:
    void start(Node& target) final;
    std::optional<double> advance(Node& target, double seconds, const Job& run) final;

protected:
    explicit Tween(float duration, Ease ease = Ease::Linear) : duration(duration), ease(ease) {}

    /// Notes where the node starts from.
    virtual void begin(Node&) {}
    /// `progress` is exactly 1 the last time.
    virtual void apply(Node& target, float progress) = 0;

private:
    double duration;
    double elapsed = 0;
    Ease ease;
};

}  // namespace vx
