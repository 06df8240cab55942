#pragma once

#include "engine/render/Quad.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace tinyxml2 {
class XMLElement;
}

namespace vx {

/// An orthogonal map from a TMX file. Its content size is the whole map's, and its tiles are drawn
/// above the children with a z of 0 or less.
class TileMap : public Node {
public:
    TileMap();
    /// Null when the file or its picture is missing.
    static TileMap* create(const std::string& file);

protected:
    void draw(Renderer& renderer, const Affine& toWorld, float alpha) override;

private:
    /// Tile numbers, row by row from the top; 0 is no tile.
    using Cells = std::vector<int>;

    /// These three throw what `readAsset` catches.
    void read(const std::string& file);
    void readTileset(const tinyxml2::XMLElement& tileset, const std::string& mapFile);
    Cells readLayer(const tinyxml2::XMLElement& layer) const;
    Quad getQuad(int tile, int column, int row) const;

    int columns = 0;
    int rows = 0;
    Size tileSize;
    RefPtr<Texture> texture;
    int firstTile = 1;
    int tilesAcross = 0;  ///< In the texture.
    int tileCount = 0;
    std::vector<Cells> layers;
};

}  // namespace vx
