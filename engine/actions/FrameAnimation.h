#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/actions/Tween.h"
#include "engine/assets/SpriteFrame.h"

namespace vx {

/// A run of sprite frames, each shown for the same time.
class FrameAnimation : public Ref {
public:
    /// Null when there are no frames or one of them is null.
    static FrameAnimation* create(const std::vector<SpriteFrame*>& frames, float secondsPerFrame);

    bool init(const std::vector<SpriteFrame*>& frames, float secondsPerFrame);

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames; }
    float getDuration() const { return secondsPerFrame * static_cast<float>(frames.size()); }

private:
    std::vector<RefPtr<SpriteFrame>> frames;
    float secondsPerFrame = 0;
};

/// The action that plays a `FrameAnimation` once on a sprite.
class Animate : public Tween {
public:
    explicit Animate(FrameAnimation& animation);

    FrameAnimation& getAnimation() const { return *animation; }

private:
    void apply(Node& target, float progress) override;

    RefPtr<FrameAnimation> animation;
};

namespace act {
/// Null for a null animation.
Animate* animate(FrameAnimation* animation);
}  // namespace act

/// Frame animations kept by name.
class AnimationCache {
public:
    void add(const std::string& name, FrameAnimation* animation) { entries[name] = animation; }
    /// Null when there is none.
    FrameAnimation* find(const std::string& name) const;
    void remove(const std::string& name) { entries.erase(name); }
    void clear() { entries.clear(); }

private:
    std::map<std::string, RefPtr<FrameAnimation>> entries;
};

AnimationCache& animations();

}  // namespace vx
