#pragma once

#include <functional>

#include "Classes/libs/runtimetool/tool_core/RectTracker.h"
#include "Classes/libs/runtimetool/tool_core/ToolPictures.h"

/// A draggable tool that needs no tray, manager or effects: it takes its own touches and reports
/// them, and its named rectangles, through its callbacks. Any of them may remove the rectangle, end
/// the use or remove the tool.
class SpaTool : public ToolPictures, public NamedRects {
public:
    enum class TouchState { Began, Moved, Ended };

    using PointCallback = std::function<void(SpaTool*, vx::Vec2 point)>;
    using RectCallback = std::function<void(SpaTool*, const std::string& name, vx::Vec2 point)>;

    /// From files, and from sprite frames. Null when the first name is empty.
    static SpaTool* create(const std::string& normal, const std::string& selected,
                           const std::string& inUse);
    static SpaTool* createWithSpriteFrameName(const std::string& normal,
                                              const std::string& selected,
                                              const std::string& inUse);
    bool initTool(const std::string& normal, const std::string& selected, const std::string& inUse);
    bool initToolWithSpriteFrameName(const std::string& normal, const std::string& selected,
                                     const std::string& inUse);

    // The points are where the middle of the in-use picture is.
    PointCallback touchBeganCallback;
    std::function<void(SpaTool*, vx::Vec2 previous, vx::Vec2 point)> touchMovedCallback;
    PointCallback touchEndedCallback;
    RectCallback enterRectCallback;
    RectCallback moveInRectCallback;
    RectCallback leaveRectCallback;
    std::function<void(SpaTool*)> disabledClickCallback;

    bool enabled = true;
    /// Whether a touch on the disabled tool calls `disabledClickCallback`.
    bool disabledClickEnabled = false;
    /// Tests the rectangles against the whole picture, and reports the point (0, 0).
    bool rectIntersectMode = false;

    TouchState getTouchState() const { return touchState; }
    /// The first visible one of the normal, in-use and selected pictures, or null.
    vx::Sprite* getTouchNode() const;

    /// Ignores the rest of the touch.
    void endEvent() { eventEnded = true; }
    /// The same, and shows the tool at rest.
    void restoreTool();
    /// The same, and moves the in-use picture to the point.
    void moveToolTo(float seconds, vx::Vec2 worldPoint, std::function<void()> callback);

    using NamedRects::addRect;
    void addRect(const std::string& rectName, vx::Node* node);
    /// At first, the name of the last bone whose rectangle was added.
    const std::string& getBoneName() const { return boneName; }
    void setBoneName(std::string value) { boneName = std::move(value); }

    bool toolTouchBegin(vx::Touch& touch);
    void toolTouchMove(vx::Touch& touch);
    void toolTouchEnd(vx::Touch& touch);
    void moveToBoneRectCheck(vx::Vec2 point);
    void checkRectIntersect();

private:
    void listen();
    void addDisplayRect(vx::Node& display, const std::string& rectName) override;
    vx::Vec2 adjust(vx::Vec2 location) const;
    void report(const std::optional<std::string>& found, vx::Vec2 point);

    /// The point of the in-use picture that is reported, in fractions of its size.
    const vx::Vec2 toolAnchor = vx::anchor::MIDDLE;
    bool eventEnded = false;
    TouchState touchState = TouchState::Ended;
    std::string boneName;
    RectTracker tracker;
};
