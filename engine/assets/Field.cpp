#include "engine/assets/Field.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Files.h"

namespace vx {

using nlohmann::json;

Field::Field(std::shared_ptr<const json> value, std::string name, int depth)
    : value(std::move(value)), name(std::move(name)), depth(depth) {}

Field Field::load(const std::string& path) {
    const std::optional<std::string> bytes = files().read(path);
    if (!bytes) throw BadAsset("cannot be read");
    // Without a callback, with which the parser takes quadratic time over a long list of objects.
    auto document = std::make_shared<const json>(json::parse(*bytes, nullptr, false));
    if (!document->is_object()) throw BadAsset("is not a JSON object");
    return {std::move(document), "the file"};
}

Field Field::child(const json& childValue, std::string childName) const {
    // Readers follow the nesting by recursion.
    constexpr int DEEPEST = 64;
    if (depth == DEEPEST) fail("is nested too deeply");
    return {{value, &childValue}, std::move(childName), depth + 1};
}

void Field::fail(const std::string& complaint) const {
    throw BadAsset(name + " " + (exists() ? complaint : "is absent"));
}

Field Field::operator[](const std::string& key) const {
    if (!exists() || !value->is_object()) fail("is not an object");
    const auto found = value->find(key);
    return found == value->end() ? Field(nullptr, key) : child(*found, key);
}

std::vector<Field> Field::items() const {
    if (!exists()) return {};
    if (!value->is_array() || value->size() > MOST_ITEMS) fail("is not a list of sensible length");
    std::vector<Field> list;
    list.reserve(value->size());
    for (const json& item : *value) list.push_back(child(item, name));
    return list;
}

std::vector<std::pair<std::string, Field>> Field::members() const {
    if (!exists()) return {};
    if (!value->is_object() || value->size() > MOST_ITEMS)
        fail("is not an object of sensible size");
    std::vector<std::pair<std::string, Field>> list;
    for (const auto& [key, member] : value->items()) list.emplace_back(key, child(member, key));
    return list;
}

std::string Field::text(std::optional<std::string> fallback) const {
    if (!exists() && fallback) return *fallback;
    if (!exists() || !value->is_string()) fail("is not a text");
    return value->get<std::string>();
}

bool Field::boolean(std::optional<bool> fallback) const {
    if (!exists() && fallback) return *fallback;
    if (!exists() || !value->is_boolean()) fail("is not true or false");
    return value->get<bool>();
}

float Field::number(std::optional<float> fallback) const {
    return numberIn(-LARGEST, LARGEST, fallback);
}

float Field::numberIn(float least, float most, std::optional<float> fallback) const {
    if (!exists() && fallback) return *fallback;
    if (!exists() || !value->is_number()) fail("is not a number");
    const auto result = value->get<double>();
    if (!(result >= least && result <= most)) fail("is out of range");
    return static_cast<float>(result);
}

int Field::integerIn(int least, int most, std::optional<int> fallback) const {
    if (!exists() && fallback) return *fallback;
    return static_cast<int>(std::lround(numberIn(least, most)));
}

std::vector<float> Field::numbers(std::size_t count) const {
    std::vector<float> list;
    for (const Field& item : items()) list.push_back(item.number());
    if (list.size() != count) fail("is not " + std::to_string(count) + " numbers");
    return list;
}

Vec2 Field::vec2(std::optional<Vec2> fallback) const {
    if (!exists() && fallback) return *fallback;
    const std::vector<float> pair = numbers(2);
    return {pair[0], pair[1]};
}

Size Field::size(std::optional<Size> fallback) const {
    if (!exists() && fallback) return *fallback;
    const Vec2 pair = vec2();
    if (pair.x < 0 || pair.y < 0) fail("is negative");
    return {pair.x, pair.y};
}

Color Field::color(std::optional<Color> fallback) const {
    if (!exists() && fallback) return *fallback;
    const std::vector<Field> channels = items();
    if (channels.size() != 3 && channels.size() != 4) fail("is not a colour");
    const auto channel = [&](std::size_t i) -> std::uint8_t {
        return i < channels.size() ? channels[i].integerIn(0, 255) : 255;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace vx
