#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"

namespace vx {

/// The stack of scenes, of which the top one runs. Changes take effect at the next step.
///
/// A fade goes through black and blocks input: the new scene enters when it begins, the old one
/// leaves when it ends (and, unless it is kept below, is let go), and then the transition-end
/// handlers run. A change asked for during a fade
/// completes that fade first.
class Stage {
public:
    /// Replaces the top scene, or shows the first. A null scene is ignored, here and in `push`.
    void replace(Scene* scene, float fadeSeconds = 0);
    /// The scene below leaves the stage, and waits there paused until `pop`.
    void push(Scene* scene, float fadeSeconds = 0);
    /// Does nothing when no scene lies below.
    void pop();

    /// During a fade, the one that is coming. Null before the first.
    Scene* getRunningScene() const { return stack.empty() ? nullptr : stack.back().get(); }
    /// Whether a change is waiting or a fade is under way.
    bool isChanging() const { return fade || !changes.empty(); }

    /// Moves a fade on by one step and makes the changes that were asked for.
    void step();
    void draw(Renderer& renderer) const;
    /// Releases every scene at once.
    void clear();

    /// Runs at the end of every fade and after every pop, once the scene that went is gone and
    /// before the transition-end handlers: the one place where what only that scene used may go.
    /// A scene that replaces another at once, as a game does the chooser that opened it, may still
    /// need what the other held.
    void setOnChangeEnd(std::function<void()> handler) { onChangeEnd = std::move(handler); }

private:
    struct Change {
        RefPtr<Scene> scene;  ///< Null for a pop.
        bool keepsOld = false;
        float fadeSeconds = 0;
    };
    struct Fade {
        RefPtr<Scene> old;
        bool keepsOld = false;
        double seconds = 0;
        double elapsed = 0;
    };

    void apply(const Change& change);
    void completeFade();

    std::vector<RefPtr<Scene>> stack;
    std::vector<Change> changes;
    std::optional<Fade> fade;
    std::function<void()> onChangeEnd;
};

Stage& stage();

}  // namespace vx
