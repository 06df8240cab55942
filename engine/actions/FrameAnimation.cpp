/*
 * Plays a list of sprite frames as a tween whose length is the frame count times the time per
 * frame, and looks such lists up by name. The action holds a reference to its animation, so it can
 * play on after the cache has dropped the entry.
 */
#include "engine/actions/FrameAnimation.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/scene/Sprite.h"

namespace vx {

FrameAnimation* FrameAnimation::create(const std::vector<SpriteFrame*>& frames,
                                       float secondsPerFrame) {
    return vx::create<FrameAnimation>(frames, secondsPerFrame);
}

bool FrameAnimation::init(const std::vector<SpriteFrame*>& newFrames, float newSecondsPerFrame) {
    frames.assign(newFrames.begin(), newFrames.end());
    secondsPerFrame = newSecondsPerFrame;
    // A null frame rejects the whole list, so `apply` need not check for one.
    return !frames.empty() && std::ranges::count(newFrames, nullptr) == 0;
}

Animate::Animate(FrameAnimation& animation)
    : Tween(animation.getDuration()), animation(&animation) {}

void Animate::apply(Node& target, float progress) {
    const auto& frames = animation->getFrames();
    // With 4 frames, progress 0.5 gives index 2. The final progress of 1 gives 4, which is past
    // the end and is limited to 3 below.
    const auto index = static_cast<std::size_t>(progress * static_cast<float>(frames.size()));
    // On a node that is no sprite the action just lets its time pass.
    if (auto* sprite = dynamic_cast<Sprite*>(&target))
        sprite->setFrame(frames[std::min(index, frames.size() - 1)]);
}

Animate* act::animate(FrameAnimation* animation) {
    return animation ? make<Animate>(*animation) : nullptr;
}

FrameAnimation* AnimationCache::find(const std::string& name) const {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : found->second.get();
}

AnimationCache& animations() {
    static Immortal<AnimationCache> cache;
    return *cache;
}

}  // namespace vx
