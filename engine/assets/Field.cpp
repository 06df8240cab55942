/*
 * Parses a JSON file once and hands out light views into the tree, which they share, so a view
 * keeps the whole tree alive. Looking up a missing key gives an absent view instead of a failure,
 * and the fault surfaces when a getter without a fallback reads it. Nested values are made by
 * `child`, which counts the depth, and complaints about a value go through `fail`, which throws
 * `BadAsset` with the view's name.
 */
#include "engine/assets/Field.h"

#include <algorithm>

#include "engine/storage/Files.h"

namespace vx {

using Kind = JsonTree::Kind;

Field::Field(std::shared_ptr<const JsonTree> tree, const JsonTree::Node* node,
             std::string_view name, int depth)
    : tree(std::move(tree)), node(node), name(name), depth(depth) {}

Field::Field(std::string_view absentName) : absentName(absentName) {}

Field Field::load(const std::string& path) {
    const std::optional<std::string> bytes = files().read(path);
    if (!bytes) throw BadAsset("cannot be read");
    std::optional<JsonTree> parsed = JsonTree::parse(*bytes);
    if (!parsed || parsed->root().kind != Kind::Object) throw BadAsset("is not a JSON object");
    auto tree = std::make_shared<const JsonTree>(std::move(*parsed));
    // Taken before the pointer is moved away on the next line. The tree itself does not move, so
    // the node stays valid.
    const JsonTree::Node* root = &tree->root();
    return {std::move(tree), root, "the file", 0};
}

Field Field::child(const JsonTree::Node& childNode, std::string_view childName) const {
    // Readers follow the nesting by recursion.
    constexpr int DEEPEST = 64;
    // The root has depth 0, so a value inside 64 containers can still be read and one inside 65
    // fails.
    if (depth == DEEPEST) fail("is nested too deeply");
    return {tree, &childNode, childName, depth + 1};
}

// An absent field gets the same words whatever the getter complains of: "scale is absent", not
// "scale is not a number".
void Field::fail(const std::string& complaint) const {
    throw BadAsset(std::string(getName()) + " " + (exists() ? complaint : "is absent"));
}

Field Field::operator[](std::string_view key) const {
    // A chained lookup through an absent object fails here, so only the last key of a chain may be
    // missing.
    if (!exists() || node->kind != Kind::Object) fail("is not an object");
    const JsonTree::Node* found = nullptr;
    const JsonTree::Node* member = tree->firstChild(*node);
    for (std::uint32_t i = 0; i < node->count; ++i, member = tree->nextSibling(*member)) {
        // The search does not stop at a match, since a later duplicate must replace it.
        if (tree->keyOf(*member) == key) found = member;
    }
    // The name comes from the tree and not from `key`, because `name` is only a view and the
    // caller's string may be gone by the time it is read.
    return found ? child(*found, tree->keyOf(*found)) : Field(key);
}

template <class Read>
void Field::forEachItem(Read read) const {
    if (!exists()) return;
    if (node->kind != Kind::List || node->count > MOST_ITEMS)
        fail("is not a list of sensible length");
    const JsonTree::Node* item = tree->firstChild(*node);
    for (std::uint32_t i = 0; i < node->count; ++i, item = tree->nextSibling(*item))
        read(child(*item, name));
}

std::vector<Field> Field::items() const {
    std::vector<Field> list;
    if (exists()) list.reserve(node->count);
    forEachItem([&](Field item) { list.push_back(std::move(item)); });
    return list;
}

std::vector<std::pair<std::string, Field>> Field::members() const {
    if (!exists()) return {};
    if (node->kind != Kind::Object) fail("is not an object of sensible size");
    std::vector<const JsonTree::Node*> named;
    const JsonTree::Node* member = tree->firstChild(*node);
    for (std::uint32_t i = 0; i < node->count; ++i, member = tree->nextSibling(*member))
        named.push_back(member);
    // Sorted by name, the last of each name first, so that `unique` keeps that one.
    std::ranges::stable_sort(named, [&](const JsonTree::Node* a, const JsonTree::Node* b) {
        // The nodes lie in one array in the order written, so the higher address is the later
        // duplicate.
        return tree->keyOf(*a) < tree->keyOf(*b) || (tree->keyOf(*a) == tree->keyOf(*b) && a > b);
    });
    const auto sameName = [&](const JsonTree::Node* a, const JsonTree::Node* b) {
        return tree->keyOf(*a) == tree->keyOf(*b);
    };
    named.erase(std::ranges::unique(named, sameName).begin(), named.end());
    // Counted after the duplicates are dropped, so the limit applies to distinct names.
    if (named.size() > MOST_ITEMS) fail("is not an object of sensible size");
    std::vector<std::pair<std::string, Field>> list;
    list.reserve(named.size());
    for (const JsonTree::Node* each : named) {
        const std::string_view key = tree->keyOf(*each);
        list.emplace_back(std::string(key), child(*each, key));
    }
    return list;
}

std::string_view Field::textView() const {
    if (!exists() || node->kind != Kind::Text) fail("is not a text");
    return tree->textOf(*node);
}

std::string Field::text(std::optional<std::string> fallback) const {
    if (!exists() && fallback) return *fallback;
    return std::string(textView());
}

bool Field::boolean(std::optional<bool> fallback) const {
    if (!exists() && fallback) return *fallback;
    if (!exists() || node->kind != Kind::Boolean) fail("is not true or false");
    return node->truth;
}

float Field::number(std::optional<float> fallback) const {
    return numberIn(-LARGEST, LARGEST, fallback);
}

float Field::numberIn(float least, float most, std::optional<float> fallback) const {
    // The fallback covers absence only. A null or a text in the file exists, so it fails on the
    // next line.
    if (!exists() && fallback) return *fallback;
    if (!exists() || node->kind != Kind::Number) fail("is not a number");
    const double result = node->number;
    // Checked on the double, before narrowing, and written as a negation so that a NaN, which
    // fails both comparisons, is refused too.
    if (!(result >= least && result <= most)) fail("is out of range");
    return static_cast<float>(result);
}

int Field::integerIn(int least, int most, std::optional<int> fallback) const {
    if (!exists() && fallback) return *fallback;
    // Fractions are accepted and rounded, halves away from zero, so 2.5 gives 3. The range is
    // checked before the rounding: with a limit of 255, 255.4 fails although it would round to
    // 255.
    return static_cast<int>(std::lround(numberIn(least, most)));
}

std::vector<float> Field::numbers(std::size_t count) const {
    std::vector<float> list;
    forEachItem([&](const Field& item) { list.push_back(item.number()); });
    // An absent list arrives here empty, and `fail` then reports it as absent.
    if (list.size() != count) fail("is not " + std::to_string(count) + " numbers");
    return list;
}

Vec2 Field::vec2(std::optional<Vec2> fallback) const {
    if (!exists() && fallback) return *fallback;
    // As `numbers(2)` reads it, without the list.
    float pair[2] = {};
    std::size_t count = 0;
    forEachItem([&](const Field& item) {
        const float value = item.number();
        // Items past the second are still read and counted, so that [1, 2, 3] is refused below.
        if (count < 2) pair[count] = value;
        ++count;
    });
    if (count != 2) fail("is not 2 numbers");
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
    // Three channels are enough, and the fourth is then 255: [255, 128, 0] becomes 255, 128, 0,
    // 255.
    const auto channel = [&](std::size_t i) -> std::uint8_t {
        return i < channels.size() ? channels[i].integerIn(0, 255) : 255;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace vx
