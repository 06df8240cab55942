#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Track.h"

namespace vx {

class Node;

/// A change to a node over time. "engine/actions/Actions.h" makes them and `Node::runAction` runs
/// them. An action serves one node at a time.
class Action : public Ref {
public:
    /// Called before the first `advance`, and again for each repetition.
    virtual void start(Node& target) = 0;
    /// Once finished, returns the part of `seconds` that it did not need. It does nothing further
    /// as soon as `run` has been stopped.
    virtual std::optional<double> advance(Node& target, double seconds, const Job& run) = 0;
};

/// The actions running on one node.
class ActionTrack : public Track {
public:
    explicit ActionTrack(Node& target);

    void run(Action& action, std::string key);

private:
    Node& target;
};

}  // namespace vx
