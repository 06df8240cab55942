#pragma once

#include <string>
#include <vector>

#include "engine/actions/Ease.h"
#include "engine/assets/SpriteFrame.h"

namespace vx {

/// Where a bone lies in the space of the bone that it follows.
struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

/// What a rig file describes, checked, and with every name resolved. Armatures share it.
class Rig : public Ref {
public:
    static constexpr int NO_PARENT = -1;
    static constexpr int NO_DISPLAY = -1;

    struct Display {
        RefPtr<SpriteFrame> frame;  ///< Null for particles.
        std::string particleFile;
        Vec2 position;
    };

    struct BoneDesign {
        std::string name;
        int parent = NO_PARENT;
        Pose pose;
        float opacity = 255;
        int display = NO_DISPLAY;
        std::vector<Display> displays;
    };

    enum class Property { Position, Rotation, Scale, Opacity, Display };

    struct Key {
        float time = 0;
        Vec2 value;  ///< A property that is one number has it in `x`.
        Ease ease = Ease::Linear;
    };

    struct KeyTrack {
        int bone = 0;
        Property property = Property::Position;
        std::vector<Key> keys;  ///< At least one, in order of time.

        /// The last key that the time has reached, or the first; the search starts at `from`.
        int findKey(double time, int from) const;
        Vec2 valueAt(double time, int key) const;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    struct Movement {
        std::string name;
        float duration = 0;
        float blend = 0;
        bool loop = false;
        std::vector<KeyTrack> tracks;
        std::vector<Event> events;  ///< In order of time.
    };

    /// Throws `BadAsset` or `BadDependency`.
    static RefPtr<const Rig> read(const Field& description, Texture& texture);

    std::string name;
    std::vector<BoneDesign> bones;  ///< In drawing order.
    std::vector<int> parentsFirst;  ///< The bones' indices, each after its parent's.
    std::vector<Movement> movements;
};

}  // namespace vx
