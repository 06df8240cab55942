#pragma once

#include "engine/scene/Node.h"

namespace vx {

/// One bone of an `Armature`. It shows one of its displays, each a node of its own (a `Sprite` or a
/// `ParticleSystem`) with its own opacity. A display index or opacity that the game sets stays
/// until a movement has a key for that very property.
class Bone : public Node {
public:
    static constexpr int NO_DISPLAY = -1;

    /// An index that it has no display for shows nothing.
    void setDisplayIndex(int index);
    int getDisplayIndex() const;
    int getDisplayCount() const;
    /// The display that is shown, or null.
    Node* getDisplayNode() const;
};

}  // namespace vx
