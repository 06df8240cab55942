#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

/// A parsed JSON text laid out in one array, in the order of the text, so that reading it takes no
/// allocation and letting it go takes two. An object keeps its members in the order written,
/// duplicates included; `Field` gives the last of a name.
class JsonTree {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Number, Text, List, Object };

    struct Node {
        Kind kind = Kind::Null;
        bool truth = false;
        /// Of a list's items or an object's members, or of a text's characters.
        std::uint32_t count = 0;
        std::uint32_t end = 0;  ///< The index that follows its last descendant.
        std::uint32_t key = 0;  ///< As a member, where its name lies in the texts.
        std::uint32_t keyLength = 0;
        std::uint32_t text = 0;  ///< Where a text lies in the texts.
        double number = 0;
    };

    /// Nothing when the bytes are not JSON.
    static std::optional<JsonTree> parse(std::string_view bytes);

    const Node& root() const { return nodes.front(); }
    /// The first item or member of a list or an object that has one.
    const Node* firstChild(const Node& parent) const { return &parent + 1; }
    const Node* nextSibling(const Node& child) const { return nodes.data() + child.end; }

    std::string_view keyOf(const Node& member) const {
        return {&texts[member.key], member.keyLength};
    }
    std::string_view textOf(const Node& text) const { return {&texts[text.text], text.count}; }

private:
    friend class JsonTreeBuilder;

    std::vector<Node> nodes;
    std::string texts;
};

}  // namespace vx
