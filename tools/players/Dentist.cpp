/*
 * Plays a treatment by looking up tools, lists and buttons in the live scene and turning them into
 * finger movements. treatPatient() repeats takeNextStep(), which tries the item chooser, then the
 * knife, then a tool, and otherwise lets one step pass. Tools go through waitUntilReady(),
 * pickUp(), moveTipTo() and rub(), in that order, with the finger down from the pick-up until
 * use() lifts it. Tools are looked up again by name while waiting, because the set on the tray can
 * change meanwhile.
 */
#include "tools/players/Dentist.h"

#include <algorithm>

#include "Classes/app/VisibleRect.h"
#include "Classes/levels/Level3_2.h"
#include "Classes/libs/kfr_extends/SplashScreen.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "engine/core/Text.h"
#include "engine/scene/Stage.h"
#include "engine/ui/ScrollView.h"
#include "tools/SceneTree.h"

using namespace vx;

namespace {

constexpr double PATIENCE_SECONDS = 10;

ScrollView* findOpenList() {
    const std::vector<ScrollView*> lists = findAll<ScrollView>();
    const auto found = std::ranges::find_if(lists, &Node::isVisibleInTree);
    return found == lists.end() ? nullptr : *found;
}

std::vector<BQTool*> getTools() {
    std::vector<BQTool*> tools;
    for (Tool* each : ToolManager::getInstance()->getTools()) {
        if (auto* tool = dynamic_cast<BQTool*>(each)) tools.push_back(tool);
    }
    return tools;
}

/// Whether it lies in its place, on a page that has stopped in view.
bool isReady(const BQTool* tool) {
    // A page counts as in view when its x is within half a unit of 0. Null is allowed, and is
    // simply not ready, so a lookup that fails can be passed straight in.
    constexpr float AT_REST = 0.5f;
    return tool && tool->isVisibleInTree() && tool->isEnabled() && !tool->isActionLock() &&
           !tool->getUseSprite()->hasActions() &&
           std::abs(tool->getParent()->getPosition().x) < AT_REST;
}

bool hasWorkLeft(const BQTool* tool) {
    return tool->getCompletedCount() < tool->getLogicData()->boneCount;
}

}  // namespace

BQTool* Dentist::findTool(const std::string& toolName) {
    const std::vector<BQTool*> tools = getTools();
    const auto found = std::ranges::find(tools, toolName, &BQTool::getName);
    return found == tools.end() ? nullptr : *found;
}

bool Dentist::isChooserOpen() {
    return findOpenList() != nullptr;
}

bool Dentist::isDoneButtonShown() {
    return findTopmost("btn_done") && !findTopmost("btn_skip");
}

bool Dentist::waitForPatient() {
    return player.waitUntil([] {
        return !stage().isChanging() && findFirst<ToolPageControl>() && !findFirst<SplashScreen>();
    });
}

bool Dentist::waitUntilReady(const std::string& toolName) {
    return player.waitUntil([&] { return isReady(findTool(toolName)); }, PATIENCE_SECONDS);
}

bool Dentist::pickUp(const std::string& toolName) {
    // Downwards, away from the teeth.
    constexpr Vec2 TUG{0, -3 * ToolManager::DRAG_THRESHOLD};
    if (!waitUntilReady(toolName)) return false;
    const RefPtr<BQTool> tool = findTool(toolName);
    player.down(tool->getDefaultSprite()->getWorldBox().center());
    player.slide(player.getFinger() + TUG, 2);
    // The drag has worked only if the manager now has this tool in hand. If not, the finger is
    // lifted, so a failed pick-up leaves no touch behind.
    if (ToolManager::getInstance()->getCurrentTool() == tool) return true;
    player.up();
    return false;
}

void Dentist::moveTipTo(Vec2 point) {
    // Shifts the finger by what the tip lacks: with the finger at (100, 200), the tip at (100,
    // 260) and the target (300, 400), it goes to (300, 340).
    if (const Tool* tool = ToolManager::getInstance()->getCurrentTool())
        player.move(player.getFinger() + point - tool->getResponsePos());
}

void Dentist::rub(int moves) {
    constexpr Vec2 STROKE{2, 0};
    // An even number of moves ends where it began, which keeps the tip on its spot over many
    // calls.
    for (int move = 0; move < moves; ++move)
        player.move(player.getFinger() + (move % 2 == 0 ? STROKE : -STROKE));
}

bool Dentist::use(const std::string& toolName, const std::string& region) {
    constexpr int MOST_STROKES = 100;
    const auto hasRegion = [&] {
        const BQTool* tool = findTool(toolName);
        return tool && tool->getRects().contains(region);
    };
    if (!player.waitUntil(hasRegion, PATIENCE_SECONDS) || !pickUp(toolName)) return false;
    const RefPtr<BQTool> tool = findTool(toolName);
    moveTipTo(tool->getBoneRect(region).center());
    for (int stroke = 0; stroke < MOST_STROKES; ++stroke) {
        // The region vanishing from the tool's rects is the sign that the work there is done. A
        // tool that has left the hand also ends the rubbing.
        if (ToolManager::getInstance()->getCurrentTool() != tool || !hasRegion()) break;
        rub(2);
    }
    player.up();
    // True says that the tool was picked up and applied, not that the region is finished.
    return true;
}

bool Dentist::use(const std::string& toolName) {
    if (!waitUntilReady(toolName)) return false;
    // A copy, because the region's name is passed on by reference and has to outlive changes to
    // the tool's own map.
    const RectMap rects = findTool(toolName)->getRects();
    return !rects.empty() && use(toolName, rects.begin()->first);
}

bool Dentist::pickItem(int number) {
    constexpr int MOST_SWIPES = 20;
    constexpr float REACH = 0.4f;  // Of the list's width, from its middle.
    if (!player.waitUntil(isChooserOpen, PATIENCE_SECONDS)) return false;
    // Held by a RefPtr because the list is asked for its visibility after the tap, which may have
    // closed it.
    const RefPtr<ScrollView> list = findOpenList();
    const Node* item = list->find(format("items_%d", number));
    if (!item || !item->isVisible()) return false;

    const Rect window = list->getWorldBox();
    const float reach = REACH * window.size.width;
    for (int swipe = 0; swipe < MOST_SWIPES; ++swipe) {
        const Vec2 place = item->getWorldBox().center();
        const float away = place.x - window.midX();
        if (std::abs(away) <= reach) {
            player.tap(place);
            // Only a tap that made the list go away counts as a pick.
            return !list->isVisibleInTree();
        }
        player.down(window.center());
        // Example: in a list 1000 wide the reach is 400. An item 700 to the right gets a drag of
        // 400 to the left, which leaves about 300, near enough to tap in the next round.
        player.slide(window.center() - Vec2{std::clamp(away, -reach, reach), 0});
        player.wait(0.3);  // A finger that has come to rest does not fling the list on.
        player.up();
    }
    return false;
}

bool Dentist::cut(float distance) {
    const Node* knife = findTopmost(Level3_2::CUTTING_KNIFE);
    if (!knife) return false;
    const Vec2 grip = knife->getWorldBox().center();
    player.swipe(grip, grip + Vec2{distance, 0}, 20);
    return true;
}

BQTool* Dentist::chooseTool() {
    const std::vector<BQTool*> tools = getTools();
    BQTool* spare = nullptr;
    for (BQTool* tool : tools) {
        if (!tool->getIsTool() || tool->getRects().empty()) continue;
        // The first tool with work left decides: while it is not ready the answer is null, so that
        // later tools wait their turn.
        if (hasWorkLeft(tool)) return isReady(tool) ? tool : nullptr;
        if (isReady(tool)) spare = tool;
    }
    // Once its blobs have been scraped off, the UV light needs more from a glue that is done.
    return std::ranges::all_of(tools, isReady) ? spare : nullptr;
}

void Dentist::takeNextStep() {
    constexpr int FEWEST_ITEMS = 7;
    // Goes through items 1 to 7 and round again. The count also rises when a pick fails, so the
    // next try takes another item.
    if (isChooserOpen() && pickItem(itemsPicked++ % FEWEST_ITEMS + 1)) return;
    if (cut()) return;
    if (const RefPtr<BQTool> tool = chooseTool(); tool && use(tool->getName())) return;
    // Lets game time go on when nothing can be done, without which the loop in treatPatient()
    // would never reach its deadline.
    player.step();
}

bool Dentist::treatPatient() {
    constexpr double MOST_SECONDS = 180;
    if (!waitForPatient()) return false;
    // The three minutes start once the patient is there, and are checked only between steps, so
    // the last step may run over.
    const double deadline = Engine::get().getTime() + MOST_SECONDS;
    while (!isDoneButtonShown() && Engine::get().getTime() < deadline) takeNextStep();
    return isDoneButtonShown();
}
