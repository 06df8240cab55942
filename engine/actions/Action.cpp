/*
 * Runs an action as a job on its node's track: the action is started as soon as the job is made,
 * then advanced by one fixed step at a time until it returns left-over time, which is dropped
 * here.
 */
#include "engine/actions/Action.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace vx {
namespace {

class Run : public Job {
public:
    Run(Action& action, Node& target) : action(&action), target(target) { action.start(target); }

    void step() override {
        if (action->advance(target, STEP_SECONDS, *this)) stop();
    }

private:
    // Keeps the action alive as long as the job; the node is a plain reference and has to outlive
    // it.
    RefPtr<Action> action;
    Node& target;
};

}  // namespace

ActionTrack::ActionTrack(Node& target) : Track(Pass::Actions, &target), target(target) {}

void ActionTrack::run(Action& action, std::string key) {
    auto job = std::make_shared<Run>(action, target);
    job->key = std::move(key);
    add(std::move(job));
}

}  // namespace vx
