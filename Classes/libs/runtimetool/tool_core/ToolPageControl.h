#pragma once

#include <functional>

#include "Classes/libs/runtimetool/tool_core/Tool.h"
#include "engine/scene/ColorLayer.h"

/// A level's tool tray: rows of tools on pages. A touch that starts inside it goes on to
/// `ToolManager` when it picks a tool, or turns the pages when it moves sideways.
class ToolPageControl : public vx::ColorLayer {
public:
    /// Reads a tools table and registers its tools, so the manager must be attached already. A file
    /// that cannot be read gives a tray without tools.
    static ToolPageControl* create(const std::string& path, float height, vx::Vec2 start,
                                   float xSpan);
    /// An empty tray across the bottom of the screen.
    static ToolPageControl* create(float height);
    explicit ToolPageControl(float height);

    /// Where the first tool of each page stands, and the gap between neighbours.
    virtual vx::Vec2 getStartPostion() const { return startPosition; }
    virtual void setStartPostion(vx::Vec2 value) { startPosition = value; }
    virtual float getXSpan() const { return xSpan; }
    virtual void setXSpan(float value) { xSpan = value; }

    /// An index beyond the last page, or none, starts one new page. The page's tools are all placed
    /// again.
    void addTool(Tool* tool, int pageIndex);
    void addTool(Tool* tool) { addTool(tool, getPageCount()); }
    /// Every tool, in the order added.
    const std::vector<vx::RefPtr<Tool>>& getTools() const { return tools; }
    /// Both are counted from 1; null when there is none.
    Tool* getTool(int pageNumber, int toolNumber) const;

    const std::vector<vx::RefPtr<vx::Layer>>& getPages() const { return pages; }
    int getPageCount() const { return static_cast<int>(pages.size()); }
    int getCurPageIndex() const { return currentPage; }
    /// Nothing happens for a page that does not exist. `notify` calls `onPageTurn`.
    void scrollToPage(int index, bool notify = false);
    /// Whether a finger can turn the pages. Adding a tool to a tray of several pages switches it
    /// on.
    void setDragEnable(bool value) { pagingOn = value; }
    /// Shows a dot for each page. The pictures are files.
    void setIndicate(const std::string& dotFile, const std::string& selectedDotFile);

    /// Gets the page's number, counted from 1.
    std::function<void(int pageNumber)> onPageTurn;

    void onEnter() override;
    void update(float seconds) override;
    void visit(vx::Renderer& renderer, const vx::Affine& parentTransform,
               float parentOpacity) override;

protected:
    /// False when the pages have stopped half a tray width past the end that the finger pulls on.
    virtual bool scrollPages(float dx);
    virtual void handleMoveLogic(vx::Touch& touch);
    virtual void handleReleaseLogic(vx::Touch& touch, bool checkDistance);
    virtual void doLayout();

private:
    enum class Direction { Left, Right };

    void addPage();
    void addDot();
    void layOutDots();
    void selectCurrentDot();

    bool maskTouchBegin(vx::Touch& touch);
    void maskTouchMove(vx::Touch& touch);
    void maskTouchEnd(vx::Touch& touch);
    void decideDrag(vx::Touch& touch);
    void dragPagesUntilLifted(vx::Touch& touch);
    bool canDragTool(vx::Vec2 delta) const;

    vx::Vec2 startPosition;
    float xSpan = 0;
    std::vector<vx::RefPtr<vx::Layer>> pages;
    std::vector<vx::RefPtr<Tool>> tools;
    std::vector<std::vector<Tool*>> toolsPerPage;
    int currentPage = 0;
    bool layoutPending = false;

    std::vector<vx::RefPtr<vx::Sprite>> dots;
    std::string dotPicture;  ///< Empty while there are no dots.
    std::string selectedDotPicture;
    vx::Size dotSize;

    bool pagingOn = false;
    bool toolTookTouch = false;
    bool toolDragDecided = false;
    float movedDistance = 0;
    float upwardMovement = 0;
    Direction fingerDirection = Direction::Left;

    bool scrolling = false;  ///< It stays set a little longer than `autoScrollOn`.
    bool autoScrollOn = false;
    float scrollDistanceLeft = 0;  ///< Positive when the pages move right.
    float scrollSpeed = 0;
};
