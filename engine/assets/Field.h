#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/JsonTree.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"

namespace vx {

/// Thrown by the readers of asset files, and caught by `readAsset`.
struct BadAsset : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Thrown when a file that the asset needs is bad, and has logged its own line.
struct BadDependency {};

/// One value of a JSON asset file, or the absence of one. Each getter checks the type and range
/// and throws `BadAsset`; one with a fallback returns that for an absent value.
class Field {
public:
    /// No number in an asset is larger than this, and no list longer.
    static constexpr float LARGEST = 100000;
    static constexpr std::size_t MOST_ITEMS = 4096;

    /// Reads and parses a file. Safe on any thread.
    static Field load(const std::string& path);

    bool exists() const { return node != nullptr; }
    /// Of two members with that name, the last.
    Field operator[](std::string_view key) const;
    /// An absent list or object has none.
    std::vector<Field> items() const;
    /// In the order of their names, each name once.
    std::vector<std::pair<std::string, Field>> members() const;

    std::string text(std::optional<std::string> fallback = {}) const;
    bool boolean(std::optional<bool> fallback = {}) const;
    float number(std::optional<float> fallback = {}) const;
    float numberIn(float least, float most, std::optional<float> fallback = {}) const;
    int integerIn(int least, int most, std::optional<int> fallback = {}) const;
    /// A list of exactly this many numbers.
    std::vector<float> numbers(std::size_t count) const;
    Vec2 vec2(std::optional<Vec2> fallback = {}) const;
    /// Never negative.
    Size size(std::optional<Size> fallback = {}) const;
    Color color(std::optional<Color> fallback = {}) const;

    /// The value that goes with the field's text.
    template <class T>
    T choice(std::initializer_list<std::pair<const char*, T>> choices,
             std::optional<T> fallback = {}) const {
        if (!exists() && fallback) return *fallback;
        const std::string_view chosen = textView();
        for (const auto& [word, meaning] : choices) {
            if (chosen == word) return meaning;
        }
        fail("is unknown");
    }

    /// Throws `BadAsset` with the field's name and the complaint.
    [[noreturn]] void fail(const std::string& complaint) const;

private:
    Field(std::shared_ptr<const JsonTree> tree, const JsonTree::Node* node, std::string_view name,
          int depth);
    /// An absent field keeps its own name, which may have come from a caller's temporary.
    explicit Field(std::string_view absentName);
    Field child(const JsonTree::Node& childNode, std::string_view childName) const;
    std::string_view getName() const { return node ? name : absentName; }
    std::string_view textView() const;
    /// Passes each item to `read`, as `items` would give it, without making the list.
    template <class Read>
    void forEachItem(Read read) const;

    std::shared_ptr<const JsonTree> tree;
    const JsonTree::Node* node = nullptr;
    std::string_view name;  ///< Lies in the tree's texts, or is a literal.
    std::string absentName;
    int depth = 0;  ///< How many lists and objects it lies in.
};

/// Returns what `read()` does. When that throws, logs one `missing asset:` line for the path and
/// returns null, false or nothing.
template <class Read>
auto readAsset(const std::string& path, Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const BadAsset& fault) {
        logMissingAsset(path, fault.what());
    } catch (const BadDependency&) {
    }
    return {};
}

}  // namespace vx
