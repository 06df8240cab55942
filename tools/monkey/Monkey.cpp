#include "tools/monkey/Monkey.h"

#include "Classes/app/VisibleRect.h"
#include "Classes/clinic/Person.h"
#include "Classes/libs/kfr_extends/BQArmature.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "Classes/libs/runtimetool/tool_core/ToolPageControl.h"
#include "Classes/minigames/MiniGameLayer.h"
#include "Classes/services/PWXMoreGameButton.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Widget.h"
#include "tools/SceneTree.h"

using namespace vx;

namespace {

/// The bones that are touched like buttons.
constexpr const char* TOUCHED_BONES[] = {"btn_play", "door_1", "door_2", "door_3", "door_4"};

/// Also what is disabled or lies under a popup: a child tries those as well.
std::vector<Rect> findTargets(bool withButtons) {
    constexpr Rect BODY_FROM_HEAD{{-40, -180}, {80, 160}};
    std::vector<Rect> targets;
    for (Node* node : getRunningNodes()) {
        if (!node->isVisibleInTree()) continue;
        if (const auto* widget = dynamic_cast<Widget*>(node)) {
            if (withButtons && widget->isTouchEnabled()) targets.push_back(widget->getWorldBox());
        } else if (const auto* tool = dynamic_cast<Tool*>(node)) {
            targets.push_back(tool->getDefaultSprite()->getWorldBox());
        } else if (dynamic_cast<Person*>(node)) {
            targets.push_back(
                {node->getWorldPosition() + BODY_FROM_HEAD.origin, BODY_FROM_HEAD.size});
        } else if (const auto* button = dynamic_cast<PWXMoreGameButton*>(node)) {
            const Size size = button->getButtonSize();
            targets.push_back({node->getWorldPosition() - size.center(), size});
        } else if (auto* armature = dynamic_cast<namespaceBQ::BQArmature*>(node)) {
            for (const char* bone : TOUCHED_BONES) {
                if (const Node* picture = armature->getDisplayNode(bone))
                    targets.push_back(picture->getWorldBox());
            }
        }
    }
    const Rect screen = VisibleRect::getVisibleRect();
    std::erase_if(targets, [&](const Rect& target) { return !screen.intersects(target); });
    return targets;
}

bool isInMiniGame() {
    return Gamer::findGame() && Gamer::findGame()->isPlaying();
}

bool isInTreatment() {
    return findFirst<ToolPageControl>() && !findTopPopup() && !Dentist::isDoneButtonShown();
}

bool isBefore(double deadline) {
    return Engine::get().getTime() < deadline && !Engine::get().hasEnded();
}

}  // namespace

void Monkey::play(double seconds) {
    for (const double deadline = Engine::get().getTime() + seconds; isBefore(deadline);)
        doSomething();
}

void Monkey::doSomething() {
    struct Habit {
        const char* name;
        int weight;
        void (Monkey::*act)();
    };
    static constexpr Habit HABITS[] = {{"taps", 30, &Monkey::tap},
                                       {"drums", 8, &Monkey::drum},
                                       {"taps within a step", 6, &Monkey::tapWithinAStep},
                                       {"swipes", 10, &Monkey::swipe},
                                       {"holds", 8, &Monkey::hold},
                                       {"scribbles", 15, &Monkey::scribbleAndLetGo},
                                       {"rests", 13, &Monkey::rest},
                                       {"plays properly", 10, &Monkey::playProperly}};
    constexpr int ALL_WEIGHTS = 100;
    int left = dice.roll(ALL_WEIGHTS);
    for (const Habit& habit : HABITS) {
        if ((left -= habit.weight) >= 0) continue;
        log("the child %s", habit.name);
        return (this->*habit.act)();
    }
}

Vec2 Monkey::aimAnywhere() {
    return dice.pointIn(VisibleRect::getVisibleRect());
}

Vec2 Monkey::aim() {
    // There every button leads away, and the child would never stay for long.
    const bool isAbsorbed = (isInMiniGame() || isInTreatment()) && !dice.oneIn(5);
    const std::vector<Rect> targets = findTargets(!isAbsorbed);
    return targets.empty() || dice.oneIn(4) ? aimAnywhere() : dice.pointIn(dice.pick(targets));
}

std::optional<Vec2> Monkey::aimAtRegion() {
    const auto* tool = dynamic_cast<BQTool*>(ToolManager::getInstance()->getCurrentTool());
    if (!tool || tool->getRects().empty()) return {};
    const Vec2 point = dice.pointIn(tool->getBoneRect(dice.pick(tool->getRects()).first));
    return player.getFinger() + point - tool->getResponsePos();
}

void Monkey::tap() {
    player.tap(aim());
    player.wait(dice.between(0, 0.4f));
}

void Monkey::drum() {
    const Vec2 points[] = {aim(), aim()};
    for (int taps = 2 + dice.roll(10); taps > 0; --taps) {
        player.tap(dice.pick(points));
        player.wait(dice.between(0, 0.1f));
    }
}

void Monkey::tapWithinAStep() {
    const Vec2 points[] = {aim(), aim()};
    for (int taps = 1 + dice.roll(3); taps > 0; --taps) {
        input().touchDown(dice.pick(points));
        input().touchUp();
    }
    player.step();
}

void Monkey::swipe() {
    const Vec2 from = aim();
    const Vec2 to = aim();
    player.swipe(from, to, 1 + dice.roll(15));
}

void Monkey::hold() {
    player.down(aim());
    player.wait(dice.between(0.2f, 4));
    if (dice.oneIn(3)) player.slide(aim());
    player.up();
}

void Monkey::scribble() {
    std::vector<Tool*> tools = findAll<Tool>();
    std::erase_if(tools, [](const Tool* tool) {
        return !VisibleRect::getVisibleRect().contains(tool->getWorldBox().center());
    });
    player.down(tools.empty() ? aim()
                              : dice.pick(tools)->getDefaultSprite()->getWorldBox().center());
    for (int strokes = 1 + dice.roll(6); strokes > 0; --strokes) {
        const std::optional<Vec2> region = dice.oneIn(4) ? std::nullopt : aimAtRegion();
        const Vec2 to = region ? *region : aimAnywhere();
        player.slide(to, 1 + dice.roll(10));
        if (region) dentist.rub(dice.roll(30));
    }
}

void Monkey::scribbleAndLetGo() {
    scribble();
    player.up();
}

void Monkey::rest() {
    // Long enough, at times, for a patient to give up or a story to turn its page.
    player.wait(dice.between(0, dice.oneIn(15) ? 20 : 1.5f));
}

void Monkey::playProperly() {
    // At times long enough to see a treatment or a mini-game through.
    const double deadline = Engine::get().getTime() + dice.between(1, dice.oneIn(4) ? 90 : 8);
    const auto move = dice.oneIn(5) ? Gamer::Move::Losing : Gamer::Move::Good;
    while (isBefore(deadline)) {
        if (isInMiniGame()) {
            gamer.play(move);
        } else if (isInTreatment()) {
            dentist.takeNextStep();
        } else {
            return tap();
        }
    }
}
