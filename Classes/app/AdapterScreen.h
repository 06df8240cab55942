#pragma once

#include "Classes/libs/SingleTon.h"
#include "engine/scene/Node.h"

/// What a coordinate is measured from. Of several bits, the design box wins over the left or bottom
/// edge, and those over the right or top edge.
enum BorderType : int {
    BORDER_NONE = 0,
    BORDER_DESIGN = 1,
    BORDER_LEFT = 2,
    BORDER_RIGHT = 4,
    BORDER_TOP = 8,
    BORDER_BOTTOM = 16,
};

/// On which side of another node a node is put. Of several bits the lowest wins.
enum kRelativeLocationType : int {
    LOCATION_LEFT = 1,
    LOCATION_ABOVE = 2,
    LOCATION_RIGHT = 4,
    LOCATION_BELOW = 8,
};

/// Fits the design box into the screen: all of it shows, centred, and the longer side of the screen
/// gets extra points.
class AdapterScreen : public SingleTon<AdapterScreen> {
public:
    void setUpScreenAdapter(float width, float height);

    void setExactPosition(vx::Node* node, float x, float y, vx::Vec2 anchor, BorderType borderX,
                          BorderType borderY) const;
    /// Puts the node beside the reference, taking it to have the same anchor, and returns where.
    vx::Vec2 setPositionByNode(vx::Node* node, const vx::Node* reference, float margin,
                               kRelativeLocationType location) const;
    vx::Vec2 getCenterFromNode(const vx::Node* node, int dx, int dy) const;

    vx::Vec2 offset;  ///< Of the design box from the screen's origin.
    vx::Size designSize;
};

vx::Vec2 _G_GetPosition(float x, float y, BorderType borderX, BorderType borderY);
/// A null node is ignored.
void _G_SetPosition(vx::Node* node, float x, float y, BorderType borderX, BorderType borderY);
/// The middle of the design box.
vx::Vec2 _G_GetDesignCenter();
/// The middle of the node's content in its own space, shifted by whole points.
vx::Vec2 _G_GetCenterOfNode(const vx::Node* node, int dx = 0, int dy = 0);
