#pragma once

#include <optional>

#include "engine/armature/Rig.h"
#include "engine/scene/Node.h"

namespace vx {

/// One bone of an `Armature`. It shows one of its displays, each a node of its own (a `Sprite` or a
/// `ParticleSystem`) with its own opacity. A display index or opacity that the game sets stays
/// until a movement has a key for that very property.
class Bone : public Node {
public:
    static constexpr int NO_DISPLAY = Rig::NO_DISPLAY;

    /// False when one of its displays cannot be made.
    bool init(const Rig::BoneDesign& design);
    using Node::init;

    /// An index that it has no display for shows nothing.
    void setDisplayIndex(int index);
    int getDisplayIndex() const { return displayIndex; }
    int getDisplayCount() const { return static_cast<int>(displays.size()); }
    /// The display that is shown, or null.
    Node* getDisplayNode() const;

    void setOpacity(std::uint8_t value) override;
    /// Its parent node is the armature, so this includes the poses of the bones that it follows.
    Affine getLocalTransform() const override { return Node::getLocalTransform() * posedAxes; }
    void visit(Renderer& renderer, const Affine& parentTransform, float parentOpacity) override;

private:
    friend class Armature;

    struct Display {
        RefPtr<Node> node;
        bool visible = true;  ///< What the game had left it as when it was last shown.
    };

    /// These two give way to what the game has set, unless a key has just been reached.
    void poseDisplay(int index, bool atKey);
    void poseOpacity(float value, bool atKey);
    /// The bone that it follows must have been placed.
    void place(const Pose& pose);
    void show(int index);
    /// From 0 to 1.
    float getInheritedOpacity() const;
    /// The box around its picture, in the armature's space; nothing when none can be seen.
    std::optional<Rect> getPictureBox() const;

    RefPtr<Bone> parentBone;
    Affine posedAxes;
    std::vector<Display> displays;
    int displayIndex = NO_DISPLAY;
    bool gameSetDisplay = false;
    bool gameSetOpacity = false;
};

}  // namespace vx
