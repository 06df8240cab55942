#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"

namespace namespaceBQ {

/// A tile map larger than the screen, which the player drags or which moves by itself. While an
/// automatic movement runs, drags are ignored and no other movement starts.
class ScrollMap : public vx::Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };

    /// Both are null when the map is missing.
    static ScrollMap* create(const std::string& mapFile) { return vx::create<ScrollMap>(mapFile); }
    static ScrollMap* createWithBg(const std::string& mapFile, const std::string& backgroundFile);
    using Layer::init;
    virtual bool init(const std::string& mapFile);
    virtual bool initWithBg(const std::string& mapFile, const std::string& backgroundFile);

    vx::TileMap* getTileMap() const { return tileMap; }
    /// A picture under the tiles, from which the map takes its content size.
    void setMapBackground(const std::string& file);
    void setDirection(Direction axes) { direction = axes; }

    /// The range of the map's position.
    vx::Vec2 minContainerOffset() const;
    vx::Vec2 maxContainerOffset() const { return {}; }

    /// These three move the map on the scrolling axes only.
    void scroll(vx::Vec2 delta);
    void setMapTop();
    void setMapBottom();

    /// Brings a point of the map as near to the middle of the screen as the map's ends allow.
    void setViewPointCenter(vx::Vec2 point);

    // The automatic movements. Speeds are in points for every 0.01 s.

    void scrollTop2Bottom(float speed, std::function<void()> callback);
    void scrollWithTarget(vx::Node* target);
    void finishScrollWithTarget();
    /// Glides until the node is where `setViewPointCenter` would put it.
    void centerTarget(const vx::Node* target, float speed, std::function<void()> callback);

private:
    /// `scrolled` on the scrolling axes, and `fixed` on the other.
    vx::Vec2 mixAxes(vx::Vec2 scrolled, vx::Vec2 fixed) const;
    vx::Vec2 getPositionThatCenters(vx::Vec2 point) const;
    /// Runs `tick` until it returns true, and then calls `callback`.
    void startMovement(const char* key, std::function<bool()> tick, std::function<void()> callback);
    void endMovement(const char* key);

    vx::RefPtr<vx::TileMap> tileMap;
    vx::RefPtr<vx::Sprite> mapBackground;
    vx::Size mapSize;
    Direction direction = Direction::Vertical;
    bool autoScrolling = false;
};

}  // namespace namespaceBQ
