/*
 * Steers the game between the title screen and the waiting room by repeated taps. Both ways share
 * tapUntil(), which checks for arrival, taps once, pauses and tries again, so a tap that is lost
 * or answered by a new popup is made good in a later round. The scene is read afresh every round,
 * and nothing is remembered between them.
 */
#include "tools/monkey/WayHome.h"

#include <span>

#include "Classes/app/VisibleRect.h"
#include "Classes/clinic/HomeScene.h"
#include "Classes/clinic/WaitingRoomScene.h"
#include "Classes/libs/kfr_extends/SplashScreen.h"
#include "engine/scene/Stage.h"
#include "tools/SceneTree.h"

using namespace vx;

namespace {

constexpr double MOST_SECONDS = 60;
constexpr double SECONDS_BETWEEN_TAPS = 0.25;

// Each list has the best first.
constexpr const char* SCREEN_EXITS[] = {"btn_home", "btn_map", "btn_back", "btn_pause", "btn_skip"};
constexpr const char* POPUP_EXITS[] = {"btn_yes", "btn_exit", "btn_ok", "btn_close"};
constexpr const char* TITLE_POPUP_EXITS[] = {"btn_no", "btn_ok"};

/// The rules of a mini-game have no button, and go at a tap anywhere.
Vec2 findExit(std::span<const char* const> names, Node* within) {
    // The order of the names decides, not the place in the scene: with both btn_ok and btn_yes in
    // a popup, POPUP_EXITS gives btn_yes.
    for (const char* name : names) {
        if (const Node* button = findTopmost(name, within)) return button->getWorldBox().center();
    }
    return VisibleRect::center();
}

bool isCovered() {
    return stage().isChanging() || findFirst<SplashScreen>();
}

bool isAtHome() {
    return findFirst<HomeScene>() && !isCovered() && !findTopPopup();
}

void tapTowardsHome(Player& player) {
    // During a scene change or under the splash screen the round passes without a tap.
    if (isCovered()) return;
    Node* popup = findTopPopup();
    if (!popup) return player.tap(findExit(SCREEN_EXITS, stage().getRunningScene()));
    player.tap(findFirst<HomeScene>() ? findExit(TITLE_POPUP_EXITS, popup)
                                      : findExit(POPUP_EXITS, popup));
}

bool tapUntil(Player& player, const std::function<bool()>& arrived,
              const std::function<void()>& tap) {
    // At most 60 / 0.25 = 240 rounds. Only the pauses are counted, so time that passes inside
    // `arrived` comes on top.
    for (double waited = 0; waited < MOST_SECONDS; waited += SECONDS_BETWEEN_TAPS) {
        if (arrived()) return true;
        tap();
        player.wait(SECONDS_BETWEEN_TAPS);
    }
    return false;
}

}  // namespace

bool goHome(Player& player) {
    // The child may just have pressed play.
    constexpr double REST_SECONDS = 2;
    // True only if two seconds pass without one moment away from home; a scene change or popup in
    // that time ends the wait early, and the tapping goes on.
    const auto restsAtHome = [&] { return !player.waitUntil(std::not_fn(isAtHome), REST_SECONDS); };
    return tapUntil(player, restsAtHome, [&] { tapTowardsHome(player); });
}

bool leaveHome(Player& player) {
    const auto isInWaitingRoom = [] { return findFirst<WaitingRoomScene>() != nullptr; };
    return tapUntil(player, isInWaitingRoom, [&] {
        auto* button = findFirst<namespaceBQ::BQArmature>();
        if (const Node* face = button ? button->getDisplayNode("btn_play") : nullptr)
            player.tap(face->getWorldBox().center());
    });
}
