/*
 * Stateless helpers for geometry, hit tests, sprite building, touch callbacks and text parsing.
 * Places are worked out in a node's own space first and then taken through world space, which is
 * also how two nodes' spaces are joined. The hit tests narrow down from armature to bone to the
 * node that the bone displays, each step refusing null. The text parsers for rectangles, points
 * and colours share one path: split, bring to a fixed count, convert.
 */
#include "Classes/app/NodeHelper.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/assets/Image.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"

using namespace vx;

namespace {

// Hands back the sprite it was given, so that the AddSprite family can create, attach and return
// in one expression.
Sprite* addTo(Node* parent, Sprite* sprite, int z, int tag) {
    parent->addChild(sprite, z, tag);
    return sprite;
}

// `Kind` picks the children by dynamic_cast, so classes derived from it match as well. Other
// children are passed over, and each match is logged under `label` before its callback is set.
template <class Kind>
void addTouchEventToChildren(Node* node, const Widget::TouchCallback& callback, const char* label) {
    for (Node* child : node->getChildren()) {
        auto* widget = dynamic_cast<Kind*>(child);
        if (!widget) continue;
        log("%s %s", label, widget->getName().c_str());
        widget->setTouchCallback(callback);
    }
}

// Turns text into exactly COUNT numbers. With COUNT 4 and delimiter ",", "10,20" gives 10, 20, 0,
// 0, and "1,2,3,4,5" gives 1, 2, 3, 4. Every value passes through toInt, even where Number is
// float.
template <class Number, std::size_t COUNT>
std::array<Number, COUNT> readIntegers(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> tokens;
    NodeHelper::splitString(text, tokens, delimiters);
    // Pads a short list with empty tokens and cuts a long one. The transform below writes one
    // number per token, so without this a fifth token would be written past the end of a
    // four-number array.
    tokens.resize(COUNT);
    std::array<Number, COUNT> numbers{};
    std::ranges::transform(tokens, numbers.begin(), [](const std::string& token) {
        return static_cast<Number>(toInt(token));
    });
    return numbers;
}

}  // namespace

Vec2 NodeHelper::getNodeCenterLocal(const Node* node) {
    return node ? node->getContentSize().center() : Vec2{};
}

Vec2 NodeHelper::getNodeCenterWorld(const Node* node) {
    return node->toWorld(getNodeCenterLocal(node));
}

// Fractions are of the content size: (0.25, 0.5) in a node of 200 by 100 is the point (50, 50).
Vec2 NodeHelper::getNodePercentLocal(const Node* node, Vec2 fractions) {
    return node->getContentSize().at(fractions);
}

Vec2 NodeHelper::getNodePercentWorld(const Node* node, Vec2 fractions) {
    return node->toWorld(getNodePercentLocal(node, fractions));
}

Rect NodeHelper::getNodeRectInLocal(const Node* node) {
    return {{}, node->getContentSize()};
}

// Only the origin goes through the node's transform. The size is taken over as it is, so the
// result does not follow a node that is scaled or rotated.
Rect NodeHelper::getNodeRectInWorld(const Node* node) {
    return {node->toWorld({}), node->getContentSize()};
}

// A node without a parent is left as it is: it is not added to `newParent` either.
void NodeHelper::convertToNewParent(Node* node, Node* newParent) {
    if (!node->getParent()) return;
    // Has to be read before the node is detached, because the world position depends on the old
    // parent.
    const Vec2 onScreen = node->getWorldPosition();
    // Cleanup::No is what keeps the node's actions alive through the move.
    node->removeFromParent(Node::Cleanup::No);
    newParent->addChild(node);
    node->setPosition(newParent->toLocal(onScreen));
}

// World space is the common ground, so the two nodes need not be related in the tree.
Vec2 NodeHelper::convertOriginNodePositionToTargetNodePosition(const Node* node, const Node* target,
                                                               Vec2 point) {
    return target->toLocal(node->toWorld(point));
}

// The point is brought into the node's space instead of the box into the world's, so the test is
// against the plain rectangle from (0, 0) to the content size.
bool NodeHelper::isPointInNode(const Node* node, Vec2 point) {
    return node && getNodeRectInLocal(node).contains(node->toLocal(point));
}

bool NodeHelper::isPointInBone(const Bone* bone, Vec2 point) {
    return bone && isPointInNode(bone->getDisplayNode(), point);
}

// Stops at the first bone that is hit, so hidden bones are logged only when they come before it.
bool NodeHelper::isPointInArmature(const Armature* armature, Vec2 point) {
    return armature && std::ranges::any_of(armature->getBones(), [point](const Bone* bone) {
               if (bone->isVisible()) return isPointInBone(bone, point);
               log("bone %s not visible", bone->getName().c_str());
               return false;
           });
}

// Compares the two upright, unscaled world boxes, so it is coarser than isPointInNode for nodes
// that are scaled or rotated.
bool NodeHelper::isNodeIntersectsNode(const Node* first, const Node* second) {
    return first && second && getNodeRectInWorld(first).intersects(getNodeRectInWorld(second));
}

// A bone that displays nothing, or something other than a sprite, fails the cast and gives null.
// The new sprite is made from the same frame, without loading the picture again.
RefPtr<Sprite> NodeHelper::getNewDisplaySprite(const Bone* bone) {
    const auto* shown = bone ? dynamic_cast<Sprite*>(bone->getDisplayNode()) : nullptr;
    return shown ? Sprite::createWithFrame(shown->getFrame()) : nullptr;
}

Sprite* NodeHelper::getSpriteFromAnimate(const Animate* animate, int index) {
    const auto& frames = animate->getAnimation().getFrames();
    // std::ssize is signed, so it compares properly with an int. With three frames, 0 to 2 are
    // valid, and -1 and 3 give null.
    if (index < 0 || index >= std::ssize(frames)) return nullptr;
    return Sprite::createWithFrame(frames[index]);
}

// Builds a texture of its own straight from the image file instead of asking the texture cache, so
// two calls for one file make two textures.
Sprite* NodeHelper::spriteCreateWithNoCache(const std::string& file) {
    const std::optional<Image> image = Image::load(file);
    return image ? Sprite::createWithFrame(SpriteFrame::create(Texture::create(*image))) : nullptr;
}

Sprite* NodeHelper::AddSprite(const std::string& file, Node* parent, int z, int tag) {
    return addTo(parent, Sprite::create(file), z, tag);
}

Sprite* NodeHelper::AddSpriteNoCache(const std::string& file, Node* parent, int z, int tag) {
    return addTo(parent, spriteCreateWithNoCache(file), z, tag);
}

Sprite* NodeHelper::AddSpriteByFrame(const std::string& frameName, Node* parent, int z, int tag) {
    return addTo(parent, Sprite::createWithFrameName(frameName), z, tag);
}

void NodeHelper::addTouchEventToButton(Node* node, const Widget::TouchCallback& callback) {
    if (auto* button = dynamic_cast<Button*>(node)) button->setTouchCallback(callback);
}

void NodeHelper::addTouchEventToChildButtons(Node* node, const Widget::TouchCallback& callback) {
    addTouchEventToChildren<Button>(node, callback, "addTouchEventToChildButtons:Name:");
}

void NodeHelper::addTouchEventToChildCheckBox(Node* node, const Widget::TouchCallback& callback) {
    addTouchEventToChildren<CheckBox>(node, callback, "addTouchEventToChildCheckBox:");
}

MenuItem* NodeHelper::menuItemSprite(const std::string& file,
                                     std::function<void(MenuItem*)> onActivate) {
    Sprite* normal = Sprite::create(file);
    if (!normal) return nullptr;
    // Called twice below, since the pressed and the disabled state each need a sprite node of
    // their own. Both share the frame of `normal`.
    const auto greyCopy = [normal] {
        Sprite* copy = Sprite::createWithFrame(normal->getFrame());
        copy->setColor(GRAY);
        return copy;
    };
    return MenuItem::create(normal, greyCopy(), greyCopy(), std::move(onActivate));
}

// Runs of delimiters count as one, and those at either end are skipped: "{1, 2}" split by "{, }"
// gives "1" and "2". `text` must not be an element of `tokens`, which is cleared before `text` is
// read.
void NodeHelper::splitString(const std::string& text, std::vector<std::string>& tokens,
                             const std::string& delimiters) {
    tokens.clear();
    std::size_t start = text.find_first_not_of(delimiters);
    while (start != text.npos) {
        const std::size_t end = text.find_first_of(delimiters, start);
        // For the last token `end` may be npos. substr then stops at the end of the text, and the
        // search from npos finds nothing, which ends the loop.
        tokens.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
}

Rect NodeHelper::stringToRect(const std::string& text, const std::string& delimiters) {
    const auto [x, y, width, height] = readIntegers<float, 4>(text, delimiters);
    return {{x, y}, {width, height}};
}

Vec2 NodeHelper::stringToPoint(const std::string& text, const std::string& delimiters) {
    const auto [x, y] = readIntegers<float, 2>(text, delimiters);
    return {x, y};
}

// Channels are expected from 0 to 255, as each is narrowed to eight bits.
Color NodeHelper::stringToColor3B(const std::string& text, const std::string& delimiters) {
    const auto [red, green, blue] = readIntegers<std::uint8_t, 3>(text, delimiters);
    return {red, green, blue};
}

// (1.5, 2) becomes "(1.50, 2.00)".
std::string NodeHelper::pointToString(Vec2 point) {
    return format("(%.2f, %.2f)", point.x, point.y);
}

std::string NodeHelper::rectToString(const Rect& rect) {
    return format("(%.2f, %.2f, %.2f, %.2f)", rect.origin.x, rect.origin.y, rect.size.width,
                  rect.size.height);
}

// The wall clock can be set forwards or backwards, so the difference of two calls is not a
// dependable duration.
std::int64_t NodeHelper::milliSecondNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
