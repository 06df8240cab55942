/*
 * Turns JSON bytes into one flat array of nodes and one string that holds the keys and texts. The
 * parser calls the builder for each value in the order written, so a container's first child
 * directly follows it, and `close` records where its next sibling starts. Nodes refer to each
 * other and to the texts by position, so both stores can grow while the tree is built.
 */
#include "engine/assets/JsonTree.h"

#include <nlohmann/json.hpp>

namespace vx {

using nlohmann::json;

/// Receives the parser's events and lays out the tree as they come.
class JsonTreeBuilder {
public:
    explicit JsonTreeBuilder(JsonTree& tree) : tree(tree) {}

    bool null() {
        add(JsonTree::Kind::Null);
        return true;
    }
    bool boolean(bool value) {
        add(JsonTree::Kind::Boolean).truth = value;
        return true;
    }
    bool number_integer(json::number_integer_t value) { return number(static_cast<double>(value)); }
    bool number_unsigned(json::number_unsigned_t value) {
        return number(static_cast<double>(value));
    }
    bool number_float(json::number_float_t value, const json::string_t&) { return number(value); }
    bool string(json::string_t& value) {
        JsonTree::Node& node = add(JsonTree::Kind::Text);
        node.text = keep(value);
        // The size is in bytes, so an "é" in UTF-8 counts as 2.
        node.count = static_cast<std::uint32_t>(value.size());
        return true;
    }
    bool binary(json::binary_t&) { return false; }
    bool key(json::string_t& name) {
        pendingKey = keep(name);
        pendingKeyLength = static_cast<std::uint32_t>(name.size());
        return true;
    }
    bool start_object(std::size_t) { return open(JsonTree::Kind::Object); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(JsonTree::Kind::List); }
    bool end_array() { return close(); }
    // Returning false makes `sax_parse` return false as well, so `parse` gives nothing instead of
    // throwing.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

private:
    // The returned reference lasts only until the next `add`, which may move the array.
    JsonTree::Node& add(JsonTree::Kind kind) {
        // A container is pushed after its own `add`, so it counts towards its parent and not
        // itself.
        if (!opened.empty()) ++tree.nodes[opened.back()].count;
        JsonTree::Node& node = tree.nodes.emplace_back();
        node.kind = kind;
        node.key = pendingKey;
        node.keyLength = pendingKeyLength;
        // Final for a value without children: the node at index 4 gets 5. `close` raises it for a
        // container.
        node.end = static_cast<std::uint32_t>(tree.nodes.size());
        // Cleared so that the items of a list do not inherit the name of the list.
        pendingKey = pendingKeyLength = 0;
        return node;
    }
    bool number(double value) {
        add(JsonTree::Kind::Number).number = value;
        return true;
    }
    bool open(JsonTree::Kind kind) {
        add(kind);
        opened.push_back(static_cast<std::uint32_t>(tree.nodes.size() - 1));
        return true;
    }
    bool close() {
        // In [1, [2, 3], 4] the inner list is node 2 and its items are 3 and 4, so its end becomes
        // 5, the index of the last item.
        tree.nodes[opened.back()].end = static_cast<std::uint32_t>(tree.nodes.size());
        opened.pop_back();
        return true;
    }
    std::uint32_t keep(const std::string& text) {
        const auto at = static_cast<std::uint32_t>(tree.texts.size());
        tree.texts += text;
        return at;
    }

    JsonTree& tree;
    std::vector<std::uint32_t> opened;
    std::uint32_t pendingKey = 0;
    std::uint32_t pendingKeyLength = 0;
};

std::optional<JsonTree> JsonTree::parse(std::string_view bytes) {
    // Asset files hold about one value in ten bytes, and texts make up less than half of them.
    constexpr std::size_t BYTES_PER_NODE = 8;
    constexpr std::size_t BYTES_PER_TEXT_BYTE = 2;
    JsonTree tree;
    tree.nodes.reserve(bytes.size() / BYTES_PER_NODE + 1);
    tree.texts.reserve(bytes.size() / BYTES_PER_TEXT_BYTE);
    JsonTreeBuilder builder(tree);
    // `root` takes the first node, so a tree without one must not be returned.
    if (!json::sax_parse(bytes, &builder) || tree.nodes.empty()) return std::nullopt;
    return tree;
}

}  // namespace vx
