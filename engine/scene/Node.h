#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Timers.h"
#include "engine/input/Listener.h"

namespace vx {

class PhysicsBody;
class Renderer;
class Scene;

/// A thing in the scene: it has a place, owns its children, and runs timers, actions and listeners
/// while it is on stage. The origin is bottom left, y is up and angles are degrees clockwise.
class Node : public Ref {
public:
    static constexpr int NO_TAG = -1;

    /// Whether a node that is removed also loses its own and its descendants' timers and actions.
    enum class Cleanup { No, Yes };

    Node();
    static Node* create() { return make<Node>(); }
    /// The second phase of creation, for classes that can fail to be built.
    virtual bool init() { return true; }

    // The tree

    /// A null child is ignored. Without `z` or `tag` the child keeps its own.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// The node lives on until the end of the step, so this is safe from its own callbacks.
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren();
    Node* getParent() const { return parent; }
    /// In drawing order: by z, then by arrival. Copy the list before changing the tree.
    const std::vector<RefPtr<Node>>& getChildren() const { return children; }
    Node* getChildByName(const std::string& childName) const;
    Node* getChildByTag(int childTag) const;
    /// This node or the first below it, depth first, that has the name; null if that is no `T`.
    template <class T = Node>
    T* find(const std::string& wanted) {
        return dynamic_cast<T*>(findNode(wanted));
    }
    /// The scene at the root of its tree, or null.
    Scene* getScene();

    const std::string& getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }
    /// Children with a z below 0 draw behind their parent.
    int getZOrder() const { return zOrder; }
    void setZOrder(int z);

    // Place and look

    /// Where the anchor point lies, in the parent's space.
    Vec2 getPosition() const { return position; }
    void setPosition(Vec2 value) { position = value; }
    void moveBy(Vec2 offset) { position += offset; }
    /// The point it is placed by and turns and scales about, in fractions of the content box.
    Vec2 getAnchor() const { return anchorPoint; }
    virtual void setAnchor(Vec2 value) { anchorPoint = value; }
    /// Layers are placed by their corner, whatever their anchor, until this is switched on.
    void setPlacedByAnchor(bool value) { placedByAnchor = value; }
    virtual Size getContentSize() const { return contentSize; }
    virtual void setContentSize(Size size) { contentSize = size; }
    /// What the node shows, in its own space. Only for armatures does it not start at (0, 0).
    virtual Rect getContentBox() const { return {{}, getContentSize()}; }
    float getRotation() const { return rotation; }
    void setRotation(float degrees);
    Vec2 getScale() const { return scale; }
    void setScale(Vec2 value);
    void setScale(float value) { setScale({value, value}); }

    bool isVisible() const { return visible; }
    void setVisible(bool value) { visible = value; }
    /// Whether it and all its ancestors are visible.
    bool isVisibleInTree() const;
    /// Children fade with their parent, except those of a `ColorLayer`.
    std::uint8_t getOpacity() const { return opacity; }
    virtual void setOpacity(std::uint8_t value) { opacity = value; }

    // Spaces

    /// From its own space into its parent's.
    virtual Affine getLocalTransform() const;
    Affine getWorldTransform() const;
    Vec2 toWorld(Vec2 localPoint) const { return getWorldTransform().apply(localPoint); }
    Vec2 toLocal(Vec2 worldPoint) const { return getWorldTransform().inverted().apply(worldPoint); }
    /// Where its position lies in the world.
    Vec2 getWorldPosition() const { return parent ? parent->toWorld(position) : position; }
    /// The upright box around its content, in its parent's space and in the world.
    Rect getBoundingBox() const { return getLocalTransform().apply(getContentBox()); }
    Rect getWorldBox() const { return getWorldTransform().apply(getContentBox()); }
    /// Whether the point lies on its content, however that is turned or scaled.
    bool containsWorldPoint(Vec2 point) const { return getContentBox().contains(toLocal(point)); }

    // Timers, actions and listeners. They wait while the node is off stage.

    Timers& getTimers() { return timers; }
    /// Starts and stops calls of `update` in every step. It counts as one of the timers.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// A null action is ignored.
    void runAction(Action* action, int actionTag = NO_TAG);
    void stopAllActions() { actions.cancelAll(); }
    void stopAction(int actionTag);
    bool hasAction(int actionTag) const;
    bool hasActions() const { return !actions.isEmpty(); }

    void addListener(Listener* listener);
    /// Adds a touch listener and returns it, so that its other handlers can be set.
    TouchListener* listenToTouch(TouchListener::Swallow swallow,
                                 std::function<bool(Touch&)> onBegan);
    /// Adds a listener that keeps every touch from the nodes below.
    TouchListener* swallowTouches();
    void removeListener(Listener& listener);
    void removeAllListeners();
    /// The listeners of one kind in this tree, those of the topmost drawn node first.
    template <class T>
    std::vector<RefPtr<T>> collectListeners() const;

    /// Pauses its timers, actions and listeners, and none of its children's. Entering the scene
    /// resumes all three. `getTimers().pause()` pauses the timers alone.
    void pause();
    void resume();
    void pauseActions() { actions.pause(); }
    void resumeActions() { actions.resume(); }
    void pauseListeners() { listenersPaused = true; }
    void resumeListeners() { listenersPaused = false; }
    bool isListening() const { return onStage && !listenersPaused; }

    /// The body takes part while the node is on stage in a scene with physics. Null removes it.
    void setPhysicsBody(PhysicsBody* newBody);
    PhysicsBody* getPhysicsBody() const;

    // Calls from the engine. An override calls its base, which passes the call on to the children.

    /// The node has entered the running scene.
    virtual void onEnter();
    /// The scene's entry transition is over; at once after `onEnter` when there is none.
    virtual void onTransitionEnd();
    /// The node has left the running scene.
    virtual void onExit();
    bool isOnStage() const { return onStage; }
    /// Stops the timers and actions of the node and its descendants.
    void cleanUp();

    /// The draw pass, for a visible node: the children behind it, `draw`, then the other children.
    /// It must not add or remove nodes. `opacity` runs from 0 to 1.
    virtual void visit(Renderer& renderer, const Affine& parentTransform, float parentOpacity);

protected:
    ~Node() override;

    /// Draws the node itself. `alpha` includes its own opacity.
    virtual void draw(Renderer&, const Affine& /*toWorld*/, float /*alpha*/) {}
    /// The anchor point in the node's own space.
    virtual Vec2 getPivot() const { return getContentBox().at(anchorPoint); }
    void setChildrenFadeWithIt(bool value) { childrenFadeWithIt = value; }
    /// Children with a lower z draw behind this node. It is 0 at first.
    void setLowestZInFront(int z) { lowestZInFront = z; }

private:
    Node* findNode(const std::string& wanted);
    void insertChild(RefPtr<Node> child);
    void appendListeners(std::vector<Listener*>& list) const;

    Vec2 position;
    Vec2 anchorPoint;
    Size contentSize;
    Affine axes;  ///< Its rotation and scale.
    int zOrder = 0;
    int lowestZInFront = 0;
    std::uint8_t opacity = 255;
    bool visible = true;
    bool placedByAnchor = true;
    bool childrenFadeWithIt = true;
    std::vector<RefPtr<Node>> children;

    Node* parent = nullptr;
    Vec2 scale{1, 1};
    float rotation = 0;
    int tag = NO_TAG;
    bool onStage = false;
    bool settled = false;  ///< It has had its `onTransitionEnd` since it entered.
    bool listenersPaused = false;
    std::string name;
    Timers timers;
    ActionTrack actions;
    std::vector<RefPtr<Listener>> listeners;
    RefPtr<Ref> body;  ///< A `PhysicsBody`, which most users of this header need not know.
};

template <class T>
std::vector<RefPtr<T>> Node::collectListeners() const {
    std::vector<Listener*> inDrawingOrder;
    appendListeners(inDrawingOrder);
    std::vector<RefPtr<T>> found;
    for (auto it = inDrawingOrder.rbegin(); it != inDrawingOrder.rend(); ++it) {
        if (auto* listener = dynamic_cast<T*>(*it)) found.emplace_back(listener);
    }
    return found;
}

}  // namespace vx
