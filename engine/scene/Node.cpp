/*
 * Keeps a tree in which parents own their children by reference and children point back plainly.
 * Entering and leaving the stage runs down the tree, parent first, and switches each node's
 * timers, actions, listeners and body on the way. The child list stays sorted by z, and both
 * drawing and listener collection split it alike: the low children, the node itself, then the
 * rest. Handlers may change the tree, so the stage passes walk copies, and a removed node or
 * listener is kept for the step.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scene.h"

namespace vx {
namespace {

const char* const UPDATE_KEY = "Node::update";

std::string actionKey(int tag) {
    return tag == Node::NO_TAG ? "" : std::to_string(tag);
}

}  // namespace

Node::Node() : timers(this), actions(*this) {
    // A node starts off stage, so both wait until `onEnter` resumes them.
    timers.pause();
    actions.pause();
}

Node::~Node() {
    setPhysicsBody(nullptr);
    // Others may still hold a listener or a child, which must not point back at a node that is
    // gone.
    for (Listener* listener : listeners) listener->node = nullptr;
    for (Node* child : children) child->parent = nullptr;
}

void Node::addChild(Node* child) {
    if (!child) return;
    // Moving between parents keeps timers and actions, hence no clean-up. The child is in the list
    // before its `onEnter` runs, and as that handler may take it out again, its stage state is
    // checked before `onTransitionEnd`.
    child->removeFromParent(Cleanup::No);
    child->parent = this;
    insertChild(child);
    if (onStage) child->onEnter();
    if (settled && child->onStage && !child->settled) child->onTransitionEnd();
}

void Node::addChild(Node* child, int z) {
    if (child) child->setZOrder(z);
    addChild(child);
}

void Node::addChild(Node* child, int z, int childTag) {
    if (child) child->setTag(childTag);
    addChild(child, z);
}

void Node::insertChild(RefPtr<Node> child) {
    // A node goes after its equals: a z of 0 among -1, 0, 0 and 2 lands just before the 2.
    const auto place = std::ranges::upper_bound(children, child->zOrder, {}, &Node::zOrder);
    children.insert(place, std::move(child));
}

void Node::removeFromParent(Cleanup cleanup) {
    if (!parent) return;
    keepForStep(this);
    // The exit runs while the parent is still set, so handlers can reach the scene. The parent is
    // cleared before the erasing, which drops the list's reference to this node.
    if (onStage) onExit();
    if (cleanup == Cleanup::Yes) cleanUp();
    // An exit handler may have removed it already.
    if (parent) std::erase(std::exchange(parent, nullptr)->children, this);
}

void Node::removeAllChildren() {
    for (Node* child : std::vector(children)) child->removeFromParent();
}

Node* Node::getChildByName(const std::string& childName) const {
    const auto found = std::ranges::find(children, childName, &Node::name);
    return found == children.end() ? nullptr : found->get();
}

Node* Node::getChildByTag(int childTag) const {
    const auto found = std::ranges::find(children, childTag, &Node::tag);
    return found == children.end() ? nullptr : found->get();
}

Node* Node::findNode(const std::string& wanted) {
    if (name == wanted) return this;
    for (Node* child : children) {
        if (Node* found = child->findNode(wanted)) return found;
    }
    return nullptr;
}

Scene* Node::getScene() {
    return parent ? parent->getScene() : dynamic_cast<Scene*>(this);
}

void Node::setZOrder(int z) {
    if (z == zOrder) return;
    zOrder = z;
    if (!parent) return;
    // Held because the erasing drops the list's reference, which may be the last one.
    RefPtr<Node> self = this;
    std::erase(parent->children, this);
    parent->insertChild(std::move(self));
}

void Node::setRotation(float degrees) {
    if (degrees == rotation) return;
    rotation = degrees;
    axes = Affine::from({}, rotation, scale);
}

void Node::setScale(Vec2 value) {
    if (value == scale) return;
    scale = value;
    axes = Affine::from({}, rotation, scale);
}

bool Node::isVisibleInTree() const {
    return visible && (!parent || parent->isVisibleInTree());
}

Affine Node::getLocalTransform() const {
    // The origin is chosen so that turning and scaling leave the pivot in place. With a box of 100
    // by 50 anchored in its middle, position (200, 100) and scale 2, the pivot (50, 25) scales to
    // (100, 50), so the origin is (100, 50); placed by its corner, it is (150, 75).
    const Vec2 pivot = getPivot();
    const Vec2 pivotInParent = placedByAnchor ? position : position + pivot;
    return {axes.xAxis, axes.yAxis, pivotInParent - axes.applyToVector(pivot)};
}

Affine Node::getWorldTransform() const {
    return parent ? parent->getWorldTransform() * getLocalTransform() : getLocalTransform();
}

void Node::scheduleUpdate() {
    if (!timers.has(UPDATE_KEY)) timers.every(UPDATE_KEY, 0, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    timers.cancel(UPDATE_KEY);
}

void Node::runAction(Action* action, int actionTag) {
    if (action) actions.run(*action, actionKey(actionTag));
}

void Node::stopAction(int actionTag) {
    actions.cancel(actionKey(actionTag));
}

bool Node::hasAction(int actionTag) const {
    return actions.has(actionKey(actionTag));
}

void Node::addListener(Listener* listener) {
    listener->remove();
    listener->node = this;
    listeners.emplace_back(listener);
}

TouchListener* Node::listenToTouch(TouchListener::Swallow swallow,
                                   std::function<bool(Touch&)> onBegan) {
    auto* listener = make<TouchListener>(swallow);
    listener->onBegan = std::move(onBegan);
    addListener(listener);
    return listener;
}

TouchListener* Node::swallowTouches() {
    return listenToTouch(TouchListener::Swallow::Yes, [](Touch&) { return true; });
}

void Node::removeListener(Listener& listener) {
    if (listener.node != this) return;
    keepForStep(&listener);
    listener.node = nullptr;
    std::erase(listeners, &listener);
}

void Node::removeAllListeners() {
    while (!listeners.empty()) removeListener(*listeners.back());
}

// Must follow the same order as `visit`, since `collectListeners` reverses this list to put the
// topmost first.
void Node::appendListeners(std::vector<Listener*>& list) const {
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder < lowestZInFront; ++child)
        (*child)->appendListeners(list);
    list.insert(list.end(), listeners.begin(), listeners.end());
    for (; child != children.end(); ++child) (*child)->appendListeners(list);
}

void Node::pause() {
    timers.pause();
    pauseActions();
    pauseListeners();
}

void Node::resume() {
    timers.resume();
    resumeActions();
    resumeListeners();
}

void Node::setPhysicsBody(PhysicsBody* newBody) {
    if (body) getPhysicsBody()->attachTo(nullptr);
    body = newBody;
    if (body) getPhysicsBody()->attachTo(this);
}

PhysicsBody* Node::getPhysicsBody() const {
    // The cast holds because `setPhysicsBody` is the one place that sets `body`.
    return static_cast<PhysicsBody*>(body.get());
}

// The three calls below walk a copy of the list, and look at each child afresh, because any handler
// may add and remove nodes.

void Node::onEnter() {
    // Set first, so that the body and the children's handlers find the node on stage. One of those
    // handlers may take this node off again, and then the remaining children are not entered.
    onStage = true;
    resume();
    if (body) getPhysicsBody()->attachTo(this);
    for (Node* child : std::vector(children)) {
        if (onStage && child->parent == this && !child->onStage) child->onEnter();
    }
}

void Node::onTransitionEnd() {
    settled = true;
    for (Node* child : std::vector(children)) {
        if (child->parent == this && child->onStage && !child->settled) child->onTransitionEnd();
    }
}

void Node::onExit() {
    onStage = settled = false;
    pause();
    if (body) getPhysicsBody()->attachTo(this);
    for (Node* child : std::vector(children)) {
        if (child->parent == this && child->onStage) child->onExit();
    }
}

void Node::cleanUp() {
    // This includes the `update` timer, so a node that is put back after a clean-up has to
    // schedule it again.
    timers.cancelAll();
    actions.cancelAll();
    for (Node* child : children) child->cleanUp();
}

void Node::visit(Renderer& renderer, const Affine& parentTransform, float parentOpacity) {
    const Affine transform = parentTransform * getLocalTransform();
    // With 0.5 from the parent and an opacity of 51, alpha is 0.1; children that do not fade with
    // the node still get 0.5.
    const float alpha = parentOpacity * static_cast<float>(opacity) / 255;
    const float childAlpha = childrenFadeWithIt ? alpha : parentOpacity;
    const auto visitChild = [&](Node& child) {
        if (child.visible) child.visit(renderer, transform, childAlpha);
    };

    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder < lowestZInFront; ++child)
        visitChild(**child);
    draw(renderer, transform, alpha);
    for (; child != children.end(); ++child) visitChild(**child);
}

}  // namespace vx
