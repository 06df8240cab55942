/*
 * Runs a tray of tools on pages side by side, and settles for each touch whether it drags a tool
 * or the pages. A touch is offered to `ToolManager` first; if a tool takes it, tray and manager
 * count the same path, and the move that crosses the threshold decides. Letting go of the pages
 * sets a target page, and `update` scrolls there frame by frame; new touches are refused until a
 * short rest has passed. Adding tools or dots only marks the layout as pending, and the next
 * `visit` carries it out.
 */
#include "Classes/libs/runtimetool/tool_core/ToolPageControl.h"

#include <algorithm>

#include "Classes/libs/CallIfSet.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "Classes/libs/runtimetool/tool_core/ToolTable.h"
#include "engine/core/Log.h"
#include "engine/render/View.h"

using namespace vx;

namespace {

// The alpha is 0, so the layer's fill does not show.
constexpr Color CLEAR_YELLOW{255, 255, 0, 0};
constexpr int PAGE_Z = 1;

constexpr int DOT_Z = 100;
constexpr int SELECTED_DOT_TAG = 1001;
constexpr float DOT_GAP = 20;

constexpr float LIFT_THAT_STOPS_PAGING = 30;
constexpr float SCROLL_SECONDS = 0.2f;
constexpr float REST_SECONDS = 0.5f;
constexpr const char* REST_KEY = "ToolPageControl::rest";

}  // namespace

// The manager must be attached to a layer by now, because `registerTool` ignores tools until then.
ToolPageControl* ToolPageControl::create(const std::string& path, float height, Vec2 start,
                                         float xSpan) {
    ToolPageControl* tray = create(height);
    // Start and gap come before the tools, since `addTool` places each row from them.
    tray->setStartPostion(start);
    tray->setXSpan(xSpan);
    for (const auto& [tool, page, offset] : readToolTable(path)) {
        ToolManager::getInstance()->registerTool(tool);
        // Table pages count from 1 and indexes from 0: page 3 becomes 2, and 0 or less becomes the
        // first page.
        tray->addTool(tool, std::max(page, 1) - 1);
        tool->moveBy(offset);
    }
    return tray;
}

ToolPageControl* ToolPageControl::create(float height) {
    return make<ToolPageControl>(height);
}

ToolPageControl::ToolPageControl(float height) : ColorLayer(CLEAR_YELLOW) {
    const float width = view().getVisibleRect().size.width;
    setContentSize({width, height});
    setPlacedByAnchor(true);
    setAnchor(anchor::BOTTOM);
    setPosition({width / 2, 0});
    TouchListener* listener = listenToTouch(TouchListener::Swallow::Yes,
                                            [this](Touch& touch) { return maskTouchBegin(touch); });
    listener->onMoved = [this](Touch& touch) { maskTouchMove(touch); };
    listener->onEnded = listener->onCancelled = [this](Touch& touch) { maskTouchEnd(touch); };
}

void ToolPageControl::addTool(Tool* tool, int pageIndex) {
    // An index past the end adds a single page, however far it lies: with two pages, index 5 lands
    // on a new third one.
    if (pages.empty() || pageIndex >= getPageCount()) addPage();
    pageIndex = std::clamp(pageIndex, 0, getPageCount() - 1);
    pages[pageIndex]->addChild(tool);
    tools.emplace_back(tool);
    toolsPerPage[pageIndex].push_back(tool);

    // Sets the whole row again from the start, each tool one width plus `xSpan` after the one
    // before.
    Vec2 place = startPosition;
    for (Node* child : pages[pageIndex]->getChildren()) {
        child->setPosition(place);
        place.x += child->getContentSize().width + xSpan;
    }
    if (getPageCount() > 1) pagingOn = true;
    layoutPending = true;
}

// Both numbers count from 1; one out of range gives null.
Tool* ToolPageControl::getTool(int pageNumber, int toolNumber) const {
    if (pageNumber < 1 || pageNumber > getPageCount()) return nullptr;
    const std::vector<Tool*>& row = toolsPerPage[pageNumber - 1];
    return toolNumber < 1 || toolNumber > std::ssize(row) ? nullptr : row[toolNumber - 1];
}

void ToolPageControl::addPage() {
    Layer* page = pages.emplace_back(Layer::create());
    page->setContentSize(getContentSize());
    addChild(page, PAGE_Z);
    toolsPerPage.emplace_back();
    if (!dotPicture.empty()) addDot();
}

void ToolPageControl::setIndicate(const std::string& dotFile, const std::string& selectedDotFile) {
    const Sprite* sample = Sprite::create(dotFile);
    // Leaves before anything changes, so the earlier dots stay when the picture cannot be loaded.
    if (!sample) return log("not found img:%s", dotFile.c_str());
    dotPicture = dotFile;
    selectedDotPicture = selectedDotFile;
    dotSize = sample->getContentSize();
    // The list is emptied first and then refilled to one dot per page. `addPage` keeps that match
    // for later pages.
    for (Sprite* dot : std::exchange(dots, {})) dot->removeFromParent();
    while (dots.size() < pages.size()) addDot();
    layoutPending = true;
}

void ToolPageControl::addDot() {
    Sprite* dot = dots.emplace_back(Sprite::create());
    dot->setFile(dotPicture);
    addChild(dot, DOT_Z);
    Sprite* mark = Sprite::create();
    mark->setFile(selectedDotPicture);
    mark->setPosition(dotSize.center());
    dot->addChild(mark, 0, SELECTED_DOT_TAG);
}

void ToolPageControl::onEnter() {
    ColorLayer::onEnter();
    scheduleUpdate();
}

void ToolPageControl::visit(Renderer& renderer, const Affine& parentTransform,
                            float parentOpacity) {
    // Done just before drawing, so tools added in a row cost one layout and not one each.
    if (layoutPending) doLayout();
    ColorLayer::visit(renderer, parentTransform, parentOpacity);
}

void ToolPageControl::doLayout() {
    const Size size = getContentSize();
    for (int i = 0; i < getPageCount(); ++i) {
        pages[i]->setPosition({static_cast<float>(i - currentPage) * size.width, 0});
        pages[i]->setContentSize(size);
    }
    // The current page is in place now, so a scroll towards it has no way left to go.
    scrollDistanceLeft = 0;
    layOutDots();
    layoutPending = false;
}

void ToolPageControl::layOutDots() {
    const float pitch = dotSize.width + DOT_GAP;
    // There is one gap fewer than dots: three dots 10 wide have a pitch of 30 and a row of 70.
    const float rowWidth = static_cast<float>(dots.size()) * pitch - DOT_GAP;
    Vec2 place = Vec2{(getContentSize().width - rowWidth) / 2, 0} + dotSize.center();
    for (Sprite* dot : dots) {
        dot->setPosition(place);
        place.x += pitch;
    }
    selectCurrentDot();
}

void ToolPageControl::selectCurrentDot() {
    for (int i = 0; i < std::ssize(dots); ++i)
        dots[i]->getChildByTag(SELECTED_DOT_TAG)->setVisible(i == currentPage);
}

bool ToolPageControl::maskTouchBegin(Touch& touch) {
    // `scrolling` stays set through the rest after a scroll, so a touch in that time is refused as
    // well.
    if (scrolling || !isVisibleInTree() || !containsWorldPoint(touch.getLocation())) return false;
    toolDragDecided = false;
    upwardMovement = movedDistance = 0;
    toolTookTouch = ToolManager::getInstance()->toolTouchBegin(touch);
    // The touch is kept even when no tool took it, so that empty parts of the tray can drag the
    // pages.
    return true;
}

void ToolPageControl::maskTouchMove(Touch& touch) {
    if (!toolTookTouch) {
        if (pagingOn) handleMoveLogic(touch);
        return;
    }
    if (movedDistance <= ToolManager::DRAG_THRESHOLD) {
        movedDistance += touch.getDelta().length();
        // The crossing move goes to `decideDrag` instead of the manager, which has counted the
        // same deltas and would begin the use on receiving it.
        if (movedDistance > ToolManager::DRAG_THRESHOLD) return decideDrag(touch);
        return ToolManager::getInstance()->toolTouchMove(touch);
    }
    ToolManager::getInstance()->toolTouchMove(touch);
    if (pagingOn && !toolDragDecided) dragPagesUntilLifted(touch);
}

void ToolPageControl::decideDrag(Touch& touch) {
    ToolManager* manager = ToolManager::getInstance();
    // A tool already held long enough keeps the drag whatever its direction.
    toolDragDecided = manager->hasUseBegun() || canDragTool(touch.getDelta());
    if (toolDragDecided) {
        manager->toolTouchMove(touch);
    } else {
        manager->toolExitUse();
    }
    // Must follow `toolTouchMove`: it sets `useBegun`, and the manager would then take the use for
    // a held one and skip its logic down and Using effect.
    manager->stopExecuteMoveEffect();
}

// Looks at the crossing move alone. With several pages, (3, -4) drags the tool, while (-4, 3) and
// the even (4, 4) turn to the pages.
bool ToolPageControl::canDragTool(Vec2 delta) const {
    const bool steeperThan45Degrees = std::abs(delta.y) > std::abs(delta.x);
    return !pagingOn || delta.x == 0 || steeperThan45Degrees;
}

void ToolPageControl::dragPagesUntilLifted(Touch& touch) {
    handleMoveLogic(touch);
    // Downward moves subtract: 20, -5 and 16 make 31, which passes the limit. The pages then go
    // back to the current one without a page turn, and the decided flag keeps `maskTouchEnd` from
    // releasing them again.
    upwardMovement += touch.getDelta().y;
    if (upwardMovement < LIFT_THAT_STOPS_PAGING) return;
    toolDragDecided = true;
    ToolManager::getInstance()->toolEnterUse();
    handleReleaseLogic(touch, false);
}

void ToolPageControl::maskTouchEnd(Touch& touch) {
    if (std::exchange(toolTookTouch, false)) ToolManager::getInstance()->toolTouchEnd(touch);
    if (!toolDragDecided) handleReleaseLogic(touch, true);
}

void ToolPageControl::handleMoveLogic(Touch& touch) {
    const float dx = touch.getDelta().x;
    // A purely vertical move keeps the last direction, which `scrollPages` needs to choose its
    // limit.
    if (dx != 0) fingerDirection = dx < 0 ? Direction::Left : Direction::Right;
    scrollPages(dx);
}

bool ToolPageControl::scrollPages(float dx) {
    if (pages.empty()) return false;
    const float halfWidth = getContentSize().width / 2;
    const bool leftwards = fingerDirection == Direction::Left;
    // The last page may go left, and the first page right, by half a width at most. With a width
    // of 800 and the last page at -380, room is -20, so a dx of -50 moves the pages by -20 and
    // returns false.
    const float room = leftwards ? -halfWidth - pages.back()->getPosition().x
                                 : halfWidth - pages.front()->getPosition().x;
    const bool fits = leftwards ? dx > room : dx < room;
    for (Layer* page : pages) page->moveBy({fits ? dx : room, 0});
    return fits;
}

void ToolPageControl::handleReleaseLogic(Touch&, bool checkDistance) {
    if (pages.empty()) return;
    const float x = pages[currentPage]->getPosition().x;
    // A tenth of the width turns the page: at 800, x = -80 goes to the next one and x = 79 springs
    // back. The clamp below holds the first and last pages.
    const bool turns = checkDistance && std::abs(x) >= getContentSize().width / 10;
    const int wanted = currentPage + (turns ? (x < 0 ? 1 : -1) : 0);
    scrollToPage(std::clamp(wanted, 0, getPageCount() - 1));
}

void ToolPageControl::scrollToPage(int index, bool notify) {
    if (index < 0 || index >= getPageCount()) return;
    // A rest left from the previous scroll would clear `scrolling` in the middle of this one.
    getTimers().cancel(REST_KEY);
    scrolling = autoScrollOn = true;
    currentPage = index;
    scrollDistanceLeft = -pages[index]->getPosition().x;
    // Speed follows distance, so a scroll takes about `SCROLL_SECONDS` whatever its length: 800
    // gives 4000 a second.
    scrollSpeed = std::abs(scrollDistanceLeft) / SCROLL_SECONDS;
    if (notify) callIfSet(onPageTurn, index + 1);
}

void ToolPageControl::update(float seconds) {
    if (!autoScrollOn) return;
    const float reach = scrollSpeed * seconds;
    // The last step is cut to exactly what is left, so the remainder becomes a true 0 and the
    // comparison below is reliable. A scroll over no distance ends in its first update.
    const float step = std::clamp(scrollDistanceLeft, -reach, reach);
    scrollDistanceLeft -= step;
    scrollPages(step);
    if (scrollDistanceLeft != 0) return;
    autoScrollOn = false;
    selectCurrentDot();
    getTimers().once(REST_KEY, REST_SECONDS, [this] { scrolling = false; });
}
