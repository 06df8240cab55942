/*
 * Reads an XML tile map into layers of tile numbers and draws the part of them that the renderer's
 * clip shows. Loading checks each number against the map's size and the tileset, and throws at the
 * first fault, so that drawing can index cells and texture without checks of its own. Layers are
 * drawn in file order, later ones on top.
 */
#include "engine/scene/TileMap.h"

#include <tinyxml2.h>

#include <algorithm>

#include "engine/assets/Field.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"

namespace vx {
namespace {

using tinyxml2::XMLElement;

// Keeps `columns * rows` to at most 1024 * 1024, which fits an int.
constexpr int MOST_TILES_ALONG = 1024;

const XMLElement& childOf(const tinyxml2::XMLNode& parent, const std::string& name) {
    const XMLElement* child = parent.FirstChildElement(name.c_str());
    if (!child) throw BadAsset("has no " + name);
    return *child;
}

std::string textOf(const XMLElement& element, const char* attribute) {
    const char* text = element.Attribute(attribute);
    return text ? text : "";
}

// An absent attribute reads as an empty string and is refused with the numbers below 1, so a
// caller may divide by the result.
int countOf(const XMLElement& element, const std::string& attribute, int most) {
    const int count = toInt(textOf(element, attribute.c_str()));
    if (count < 1 || count > most) throw BadAsset(attribute + " is absent or out of range");
    return count;
}

/// The first of `count` tiles in a line that reaches above `low`, and the one after the last that
/// begins below `high`.
std::pair<int, int> tilesBetween(float low, float high, float tileLength, int count) {
    // With tiles 32 long, 40 to 100 gives 1 and 4: tiles 1, 2 and 3. The clamp makes the range
    // empty when the span lies wholly outside the line.
    const auto limit = [&](float tile) { return std::clamp<long>(std::lround(tile), 0, count); };
    return {limit(std::floor(low / tileLength)), limit(std::ceil(high / tileLength))};
}

}  // namespace

TileMap::TileMap() {
    setLowestZInFront(1);
}

TileMap* TileMap::create(const std::string& file) {
    return readAsset(file, [&] {
        // `read` reports a failure by throwing through to `readAsset`, so the step itself can only
        // succeed.
        return createWith<TileMap>([&](TileMap& map) {
            map.read(file);
            return true;
        });
    });
}

void TileMap::read(const std::string& file) {
    const std::optional<std::string> bytes = files().read(file);
    if (!bytes) throw BadAsset("cannot be read");
    tinyxml2::XMLDocument document;
    if (document.Parse(bytes->data(), bytes->size()) != tinyxml2::XML_SUCCESS)
        throw BadAsset("is not XML");

    const XMLElement& map = childOf(document, "map");
    if (map.Attribute("orientation") && textOf(map, "orientation") != "orthogonal")
        throw BadAsset("is not orthogonal");
    columns = countOf(map, "width", MOST_TILES_ALONG);
    rows = countOf(map, "height", MOST_TILES_ALONG);
    tileSize.width = countOf(map, "tilewidth", Image::LONGEST_SIDE);
    tileSize.height = countOf(map, "tileheight", Image::LONGEST_SIDE);
    setContentSize({tileSize.width * columns, tileSize.height * rows});

    // The tileset needs the tile size from above, and the layers need the map's size and the
    // tileset's range of numbers, so this order matters.
    readTileset(childOf(map, "tileset"), file);
    for (auto* layer = &childOf(map, "layer"); layer; layer = layer->NextSiblingElement("layer"))
        layers.push_back(readLayer(*layer));
}

void TileMap::readTileset(const XMLElement& tileset, const std::string& mapFile) {
    if (tileset.Attribute("firstgid")) firstTile = countOf(tileset, "firstgid", 1 << 24);
    const std::string picture = textOf(childOf(tileset, "image"), "source");
    // The picture's path counts from the map's folder: "tiles.png" named in "maps/a.tmx" is
    // "maps/tiles.png".
    texture = textures().load(std::filesystem::path(mapFile).replace_filename(picture));
    if (!texture) throw BadDependency();
    texture->setAliased();
    // Rounds down, so a strip at the edge too narrow for a whole tile is not counted.
    tilesAcross = static_cast<int>(texture->getSize().width / tileSize.width);
    tileCount = tilesAcross * static_cast<int>(texture->getSize().height / tileSize.height);
}

TileMap::Cells TileMap::readLayer(const XMLElement& layer) const {
    const XMLElement& data = childOf(layer, "data");
    if (textOf(data, "encoding") != "csv" || !data.GetText()) throw BadAsset("a layer is not CSV");
    const std::string_view text = data.GetText();
    // A map of 3 by 2 needs exactly 5 commas; one after the last cell is refused.
    if (std::ranges::count(text, ',') + 1 != columns * rows)
        throw BadAsset("a layer does not have the map's size");

    Cells cells;
    for (const std::string_view cell : split(text, ',')) {
        const int tile = toInt(cell);
        // A zero counts as empty only if the text has a "0" in it. A zero that came from other
        // text is below `firstTile`, which is at least 1, and is refused.
        const bool isEmpty = tile == 0 && cell.find('0') != cell.npos;
        if (!isEmpty && (tile < firstTile || tile >= firstTile + tileCount))
            throw BadAsset("a tile is not in the tileset");
        cells.push_back(tile);
    }
    return cells;
}

Quad TileMap::getQuad(int tile, int column, int row) const {
    const auto cell = [this](int x, int y) {
        return Rect{{tileSize.width * x, tileSize.height * y}, tileSize};
    };
    // With `firstTile` 1 and 8 tiles across, tile 11 has index 10: column 2, row 1 of the picture.
    // `tilesAcross` is not 0 here, as `readLayer` would have refused the tile.
    const int index = tile - firstTile;
    return {cell(column, row), texture->toSource(cell(index % tilesAcross, index / tilesAcross))};
}

void TileMap::draw(Renderer& renderer, const Affine& toWorld, float alpha) {
    if (!renderer.isRasterising()) return;
    const Rect seen = toWorld.inverted().apply(renderer.getClip());
    const auto [left, right] = tilesBetween(seen.minX(), seen.maxX(), tileSize.width, columns);
    const auto [bottom, top] = tilesBetween(seen.minY(), seen.maxY(), tileSize.height, rows);
    for (const Cells& cells : layers) {
        for (int row = bottom; row < top; ++row) {
            for (int column = left; column < right; ++column) {
                // Rows are drawn from the bottom up but stored from the top down: in a map of 10
                // rows, row 0 reads the stored row 9.
                if (const int tile = cells[(rows - 1 - row) * columns + column])
                    renderer.draw(*texture, toWorld, getQuad(tile, column, row), {.alpha = alpha});
            }
        }
    }
}

}  // namespace vx
