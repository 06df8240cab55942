#pragma once

#include "engine/scene/Node.h"

namespace vx {

/// An orthogonal map from a TMX file. Its content size is the whole map's, and its tiles are drawn
/// above the children with a z of 0 or less.
class TileMap : public Node {
public:
    /// Null when the file or its picture is missing.
    static TileMap* create(const std::string& file);

    /// In tiles.
    Size getMapSize() const;
    Size getTileSize() const;
};

}  // namespace vx
