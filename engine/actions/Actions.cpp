/*
 * Builds the actions that change a node over time and those that combine others. Changes of a
 * property are tweens that note the node's value when they start, while instant effects take no
 * time at all. Sequences and groups pass each step on to their parts and use the left-over time
 * that these return, so that a chain does not drift by a fraction of a step at each link. Both
 * also watch the job they run in, since a part may stop it from inside a callback.
 */
#include "engine/actions/Actions.h"

#include <algorithm>

#include "engine/actions/Tween.h"
#include "engine/scene/Node.h"

namespace vx::act {
namespace {

/// Whether an action's value is where it ends, or how far that is from its start.
enum class Aim { To, By };

struct Hops {
    float height = 0;
    int count = 0;
};

// Serves both moves and jumps: a plain move has no hops, which makes the height term zero.
class Move : public Tween {
public:
    Move(float seconds, Aim aim, Vec2 value, Ease ease, Hops hops = {})
        : Tween(seconds, ease), aim(aim), value(value), hops(hops) {}

private:
    void begin(Node& target) override {
        // `placed` is where this action last put the node; the next step compares it with the
        // node's real position.
        from = placed = target.getPosition();
        to = aim == Aim::By ? from + value : value;
    }

    void apply(Node& target, float progress) override {
        // Whatever else has moved the node since the last step carries the whole path along.
        const Vec2 carried = target.getPosition() - placed;
        // Shifting both ends keeps the remaining path intact: if another move has pushed the node
        // by 5 to the right, this one starts and ends 5 further right. This is what makes
        // simultaneous moves add up.
        from += carried;
        to += carried;
        // The fraction of the current hop. With 2 hops, progress 0.75 gives 1.5 and so 0.5, the
        // top of the second hop. At progress 1 it is 0, so a whole number of hops ends on the
        // ground.
        const float hop = std::fmod(progress * static_cast<float>(hops.count), 1.0f);
        // The parabola 4h(1 - h) is 0 at both ends of a hop and 1 in its middle, where the full
        // height is added.
        placed = lerp(from, to, progress) + Vec2{0, hops.height * 4 * hop * (1 - hop)};
        target.setPosition(placed);
    }

    Aim aim;
    Vec2 value;
    Hops hops;
    Vec2 from, to, placed;
};

/// Takes one property from its value at the start to the value that `endFor` makes of that.
template <class Get, class Set, class EndFor>
class Change : public Tween {
public:
    Change(float seconds, Ease ease, Get get, Set set, EndFor endFor)
        : Tween(seconds, ease), get(get), set(set), endFor(endFor) {}

private:
    void begin(Node& target) override { from = std::invoke(get, target); }

    // Writes the value outright, unlike a move: when two such changes of one property run
    // together, the one applied last in a step wins.
    void apply(Node& target, float progress) override {
        using std::lerp;
        set(target, lerp(from, endFor(from), progress));
    }

    Get get;
    Set set;
    EndFor endFor;
    std::invoke_result_t<Get, Node&> from{};
};

// Lets the compiler deduce the lambda types, which the callers could not write out as template
// arguments.
template <class Get, class Set, class EndFor>
Action* change(float seconds, Ease ease, Get get, Set set, EndFor endFor) {
    return make<Change<Get, Set, EndFor>>(seconds, ease, get, set, endFor);
}

Action* rotate(float seconds, auto endFor) {
    const auto set = [](Node& node, float degrees) { node.setRotation(degrees); };
    return change(seconds, Ease::Linear, &Node::getRotation, set, endFor);
}

Action* rescale(float seconds, Ease ease, auto endFor) {
    const auto set = [](Node& node, Vec2 scale) { node.setScale(scale); };
    return change(seconds, ease, &Node::getScale, set, endFor);
}

class Delay : public Tween {
public:
    explicit Delay(float seconds) : Tween(seconds) {}

private:
    void apply(Node&, float) override {}
};

// Hands back the whole time it was given, so the next action of a sequence goes on within the same
// step.
class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect(std::move(effect)) {}

    void start(Node&) override {}

    std::optional<double> advance(Node& target, double seconds, const Job&) override {
        effect(target);
        return seconds;
    }

private:
    std::function<void(Node&)> effect;
};

using Actions = std::vector<RefPtr<Action>>;

// Takes shared ownership of the entries, then drops the null ones, so the classes below can call
// each action unchecked.
Actions withoutNulls(const std::vector<Action*>& actions) {
    Actions kept(actions.begin(), actions.end());
    std::erase(kept, nullptr);
    return kept;
}

/// Runs its actions in turn, for some number of rounds.
class Sequence : public Action {
public:
    static constexpr int ENDLESS = -1;

    Sequence(Actions actions, int rounds) : actions(std::move(actions)), rounds(rounds) {}

    void start(Node& target) override {
        // Without actions there are no rounds, even for an endless sequence. This keeps `front`
        // and the modulo in `advance` away from an empty list.
        roundsLeft = actions.empty() ? 0 : rounds;
        current = 0;
        if (roundsLeft != 0) actions.front()->start(target);
    }

    std::optional<double> advance(Node& target, double seconds, const Job& run) override {
        // The time left when the previous round of this step ended. If a round of an endless
        // sequence ends with the same amount, it took no time, and the loop would otherwise go on
        // for good. It is empty at first, so it takes a second round to tell.
        std::optional<double> atRoundStart;
        while (roundsLeft != 0) {
            const std::optional<double> leftOver = actions[current]->advance(target, seconds, run);
            // The stop is checked even when the action has finished, because its callback may have
            // stopped the run and the next action must then not start.
            if (!leftOver || run.isStopped()) return std::nullopt;
            // Only the rest goes to the next action: if 0.04 of a step of 0.1 was needed, the next
            // one gets 0.06.
            seconds = *leftOver;
            current = (current + 1) % actions.size();
            // Being back at index 0 means that a round is complete. The last round leaves before
            // the `start` below, which would otherwise begin the first action once more.
            if (current == 0 && rounds != ENDLESS && --roundsLeft == 0) break;
            actions[current]->start(target);
            // An endless repetition of something that takes no time must let the step end.
            if (current == 0 && rounds == ENDLESS &&
                std::exchange(atRoundStart, seconds) == seconds)
                return std::nullopt;
        }
        return seconds;
    }

private:
    Actions actions;
    int rounds;
    int roundsLeft = 0;
    std::size_t current = 0;
};

class Together : public Action {
public:
    explicit Together(Actions actions) : actions(std::move(actions)) {}

    void start(Node& target) override {
        // Plain pointers will do here, as `actions` holds the references. The list is refilled for
        // each repetition.
        unfinished.assign(actions.begin(), actions.end());
        for (Action* action : actions) action->start(target);
    }

    std::optional<double> advance(Node& target, double seconds, const Job& run) override {
        // The longest action leaves the least time over: if two finish in this step with 0.06 and
        // 0.02 to spare, the group returns 0.02. An empty group returns everything.
        double leastLeftOver = seconds;
        // Once an action has stopped the run, those after it are not advanced and count as
        // unfinished.
        std::erase_if(unfinished, [&](Action* action) {
            const auto leftOver =
                run.isStopped() ? std::nullopt : action->advance(target, seconds, run);
            if (leftOver) leastLeftOver = std::min(leastLeftOver, *leftOver);
            return leftOver.has_value();
        });
        if (!unfinished.empty()) return std::nullopt;
        return leastLeftOver;
    }

private:
    Actions actions;
    std::vector<Action*> unfinished;
};

}  // namespace

Action* moveBy(float seconds, Vec2 offset, Ease ease) {
    return make<Move>(seconds, Aim::By, offset, ease);
}

Action* moveTo(float seconds, Vec2 position, Ease ease) {
    return make<Move>(seconds, Aim::To, position, ease);
}

Action* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return make<Move>(seconds, Aim::By, offset, Ease::Linear, Hops{height, jumps});
}

Action* jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return make<Move>(seconds, Aim::To, position, Ease::Linear, Hops{height, jumps});
}

Action* rotateBy(float seconds, float degrees) {
    return rotate(seconds, [degrees](float from) { return from + degrees; });
}

Action* rotateTo(float seconds, float degrees) {
    return rotate(seconds, [degrees](float) { return degrees; });
}

// Multiplies the scale found at the start: a factor of 2 takes a node from 0.5 to 1.
Action* scaleBy(float seconds, float factor) {
    return rescale(seconds, Ease::Linear, [factor](Vec2 from) { return from * factor; });
}

Action* scaleTo(float seconds, float scale, Ease ease) {
    return scaleTo(seconds, Vec2{scale, scale}, ease);
}

Action* scaleTo(float seconds, Vec2 scale, Ease ease) {
    return rescale(seconds, ease, [scale](Vec2) { return scale; });
}

// Calculates in floats and rounds only when setting: halfway from 255 to 0 is 127.5, which is set
// as 128.
Action* fadeTo(float seconds, std::uint8_t opacity) {
    const auto get = [](Node& node) -> float { return node.getOpacity(); };
    const auto set = [](Node& node, float value) { node.setOpacity(std::lround(value)); };
    return change(seconds, Ease::Linear, get, set, [opacity](float) -> float { return opacity; });
}

Action* fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action* delay(float seconds) {
    return make<Delay>(seconds);
}

Action* call(std::function<void()> function) {
    return make<Instant>([function = std::move(function)](Node&) {
        if (function) function();
    });
}

Action* after(float seconds, std::function<void()> function) {
    return sequence({delay(seconds), call(std::move(function))});
}

Action* show() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

// Removal without clean-up leaves the node's actions running, which the rest of the sequence
// depends on.
Action* removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(Node::Cleanup::No); });
}

Action* sequence(const std::vector<Action*>& actions) {
    return make<Sequence>(withoutNulls(actions), 1);
}

Action* together(const std::vector<Action*>& actions) {
    return make<Together>(withoutNulls(actions));
}

Action* repeat(Action* action, int times) {
    // The lower limit matters, since -1 would mean `ENDLESS`. Zero rounds finish at once.
    return make<Sequence>(withoutNulls({action}), std::max(times, 0));
}

Action* forever(Action* action) {
    return make<Sequence>(withoutNulls({action}), Sequence::ENDLESS);
}

}  // namespace vx::act
