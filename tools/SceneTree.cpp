/*
 * Answers questions about the live node tree: what it holds, what shows on top and whether play
 * can go on. One walk collects nodes whether visible or not; the other searches from the top down
 * and skips whatever is hidden, and the lookups by name, by popup and for the loading cover rest
 * on it. The pointers given out own nothing and last only as long as their nodes.
 */
#include "tools/SceneTree.h"

#include <cxxabi.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <ranges>

#include "Classes/libs/kfr_extends/CoverLayer.h"
#include "Classes/treatment/BQTool.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TrueTypeLabel.h"
#include "engine/ui/BitmapTextWidget.h"
#include "engine/ui/TextWidget.h"

using namespace vx;
using nlohmann::json;

namespace {

json toJson(const Rect& rect) {
    return {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
}

// Tries the kinds in the order given, dropping one with each call until none is left. Where a node
// fits several, the first listed decides.
template <class Kind, class... Others>
std::optional<std::string> textOfAny(const Node& node) {
    if (const auto* label = dynamic_cast<const Kind*>(&node)) return label->getText();
    if constexpr (sizeof...(Others) > 0) return textOfAny<Others...>(node);
    return std::nullopt;
}

void describeTool(const BQTool& tool, json& description) {
    description["response"] = {tool.getResponsePos().x, tool.getResponsePos().y};
    description["rects"] = json::object();
    for (const auto& [name, rect] : tool.getRects()) description["rects"][name] = toJson(rect);
}

void appendTree(Node& node, std::vector<Node*>& nodes) {
    nodes.push_back(&node);
    for (Node* child : node.getChildren()) appendTree(*child, nodes);
}

// Looks at the last child first and at the node itself after its children, so of two matching
// siblings the later one is found. A hidden node ends the search for everything below it, and null
// gives null, which covers a stage without a running scene.
Node* findLastShown(Node* node, const std::function<bool(const Node&)>& test) {
    if (!node || !node->isVisible()) return nullptr;
    for (Node* child : node->getChildren() | std::views::reverse) {
        if (Node* found = findLastShown(child, test)) return found;
    }
    return test(*node) ? node : nullptr;
}

}  // namespace

std::string getTypeName(const Node& node) {
    // `__cxa_demangle` allocates the name with malloc, hence `std::free` as the deleter.
    const std::unique_ptr<char, void (*)(void*)> fullName(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = fullName.get();
    // "vx::Node" has its last colon at 3, which leaves "Node". Without a colon, `npos + 1` wraps
    // to 0 and keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

std::optional<std::string> getTextOf(const Node& node) {
    return textOfAny<TextWidget, BitmapTextWidget, TrueTypeLabel, BitmapLabel>(node);
}

json describeTree(Node& node) {
    json description = {{"type", getTypeName(node)},
                        {"name", node.getName()},
                        {"visible", node.isVisible()},
                        {"rect", toJson(node.getWorldBox())},
                        {"children", json::array()}};
    // The key is left out, not set to null, for a node that has no text.
    if (const auto text = getTextOf(node)) description["text"] = *text;
    if (const auto* tool = dynamic_cast<const BQTool*>(&node)) describeTool(*tool, description);
    for (Node* child : node.getChildren()) description["children"].push_back(describeTree(*child));
    return description;
}

std::vector<Node*> getRunningNodes() {
    std::vector<Node*> nodes;
    if (Scene* scene = stage().getRunningScene()) appendTree(*scene, nodes);
    return nodes;
}

// `within` can itself be the match. Whether its own parents are visible is not looked at.
Node* findTopmost(const std::string& name, Node* within) {
    return findLastShown(within ? within : stage().getRunningScene(),
                         [&](const Node& node) { return node.getName() == name; });
}

Node* findTopPopup() {
    return findLastShown(stage().getRunningScene(), [](const Node& node) {
        return dynamic_cast<const namespaceBQ::CoverLayer*>(&node) != nullptr;
    });
}

bool isSettled() {
    return !stage().isChanging() && !findTopmost("__SplashScreen__");
}
