#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/FrameAnimation.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"

/// Small services for nodes, sprites, widgets and bones. What makes a sprite gives null when the
/// picture is missing.
class NodeHelper {
public:
    // Places

    /// (0, 0) for a null node.
    static vx::Vec2 getNodeCenterLocal(const vx::Node* node);
    static vx::Vec2 getNodeCenterWorld(const vx::Node* node);
    static vx::Vec2 getNodePercentLocal(const vx::Node* node, vx::Vec2 fractions);
    static vx::Vec2 getNodePercentWorld(const vx::Node* node, vx::Vec2 fractions);
    static vx::Rect getNodeRectInLocal(const vx::Node* node);
    /// The world position of the node's origin with its content size, unscaled.
    static vx::Rect getNodeRectInWorld(const vx::Node* node);
    static vx::Vec2 getRectCenter(const vx::Rect& rect) { return rect.center(); }

    /// Moves a node to another parent while it stays where it is on screen and keeps its actions.
    static void convertToNewParent(vx::Node* node, vx::Node* newParent);
    static vx::Vec2 convertOriginNodePositionToTargetNodePosition(const vx::Node* node,
                                                                  const vx::Node* target,
                                                                  vx::Vec2 point);

    // Hit tests, of world points. They are false for null.

    static bool isPointInNode(const vx::Node* node, vx::Vec2 point);
    static bool isPointInBone(const vx::Bone* bone, vx::Vec2 point);
    /// Only visible bones count.
    static bool isPointInArmature(const vx::Armature* armature, vx::Vec2 point);
    static bool isNodeIntersectsNode(const vx::Node* first, const vx::Node* second);

    // Sprites

    /// A free-standing copy of what the bone shows; null when that is no picture.
    static vx::RefPtr<vx::Sprite> getNewDisplaySprite(const vx::Bone* bone);
    /// Null when the animation has no such frame.
    static vx::Sprite* getSpriteFromAnimate(const vx::Animate* animate, int index);
    static vx::Sprite* spriteCreateWithNoCache(const std::string& file);
    static vx::Sprite* AddSprite(const std::string& file, vx::Node* parent, int z, int tag);
    static vx::Sprite* AddSpriteNoCache(const std::string& file, vx::Node* parent, int z, int tag);
    static vx::Sprite* AddSpriteByFrame(const std::string& frameName, vx::Node* parent, int z,
                                        int tag);

    // Widgets

    /// Does nothing unless the node is a button.
    static void addTouchEventToButton(vx::Node* node, const vx::Widget::TouchCallback& callback);
    /// These two reach the direct children only.
    static void addTouchEventToChildButtons(vx::Node* node,
                                            const vx::Widget::TouchCallback& callback);
    static void addTouchEventToChildCheckBox(vx::Node* node,
                                             const vx::Widget::TouchCallback& callback);
    /// It turns grey while it is pressed or disabled.
    static vx::MenuItem* menuItemSprite(const std::string& file,
                                        std::function<void(vx::MenuItem*)> onActivate);

    // Text. Each character of `delimiters` separates, and numbers that are missing are 0.

    /// Replaces `tokens`; none of them is empty.
    static void splitString(const std::string& text, std::vector<std::string>& tokens,
                            const std::string& delimiters);
    static vx::Rect stringToRect(const std::string& text, const std::string& delimiters);
    static vx::Vec2 stringToPoint(const std::string& text, const std::string& delimiters);
    static vx::Color stringToColor3B(const std::string& text, const std::string& delimiters);
    static std::string pointToString(vx::Vec2 point);
    static std::string rectToString(const vx::Rect& rect);

    /// Since the epoch, by the wall clock.
    static std::int64_t milliSecondNow();
};
