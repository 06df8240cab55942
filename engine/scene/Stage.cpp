#include "engine/scene/Stage.h"

#include "engine/core/Immortal.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace vx {
namespace {

void leave(Scene* scene, bool comesBack) {
    if (!scene) return;
    if (scene->isOnStage()) scene->onExit();
    if (!comesBack) scene->cleanUp();
}

}  // namespace

void Stage::replace(Scene* scene, float fadeSeconds) {
    if (scene) changes.push_back({scene, false, fadeSeconds});
}

void Stage::push(Scene* scene, float fadeSeconds) {
    if (scene) changes.push_back({scene, true, fadeSeconds});
}

void Stage::pop() {
    changes.emplace_back();
}

void Stage::step() {
    if (fade) {
        fade->elapsed += STEP_SECONDS;
        if (fade->elapsed + TIME_TOLERANCE >= fade->seconds) completeFade();
    }
    for (const Change& change : std::exchange(changes, {})) apply(change);
}

void Stage::apply(const Change& change) {
    if (!change.scene && stack.size() < 2) return;
    const TraceZone zone([&] {
        const Scene* scene = change.scene ? change.scene.get() : stack[stack.size() - 2].get();
        const std::vector<RefPtr<Node>>& children = scene->getChildren();
        // A scene is mostly a plain one that holds the screen's layer.
        const Node& shown = children.empty() ? static_cast<const Node&>(*scene) : *children.front();
        return "scene " + Trace::nameOf(typeid(shown));
    });
    completeFade();
    input().cancelTouch();

    RefPtr<Scene> old = getRunningScene();
    if (old && !change.keepsOld) stack.pop_back();
    if (change.scene) stack.push_back(change.scene);

    if (change.fadeSeconds > 0) {
        fade = Fade{old, change.keepsOld, change.fadeSeconds};
        stack.back()->onEnter();
        return;
    }
    leave(old, change.keepsOld);
    stack.back()->onEnter();
    // As at the end of a fade: a scene that was replaced or popped is gone before the next hears
    // of the end, which may free with it what only the old one used.
    old = nullptr;
    if (!change.scene && onChangeEnd) onChangeEnd();
    stack.back()->onTransitionEnd();
}

void Stage::completeFade() {
    if (!fade) return;
    Fade ended = *std::exchange(fade, std::nullopt);
    leave(ended.old, ended.keepsOld);
    // A scene that was replaced is gone before the next hears of the end, and may free with it
    // what only it used.
    ended.old = nullptr;
    if (onChangeEnd) onChangeEnd();
    stack.back()->onTransitionEnd();
}

void Stage::draw(Renderer& renderer) const {
    const float progress = fade ? static_cast<float>(fade->elapsed / fade->seconds) : 1;
    Scene* shown = progress < 0.5f ? fade->old.get() : getRunningScene();
    if (shown) shown->visit(renderer, {}, 1);
    if (fade) renderer.fill({}, view().getVisibleRect(), BLACK, 1 - std::abs(2 * progress - 1));
}

void Stage::clear() {
    if (fade) leave(std::exchange(fade, std::nullopt)->old, false);
    for (; !stack.empty(); stack.pop_back()) leave(stack.back(), false);
    changes.clear();
}

Stage& stage() {
    static Immortal<Stage> instance;
    return *instance;
}

}  // namespace vx
