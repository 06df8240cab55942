/*
 * Runs one patient's stay as a chain of animations, where the end of one movement starts the next
 * stage. Sitting down opens the bubble, starts the countdown in update and allows taps. When the
 * time runs out, the patient stands up, walks off and removes itself. A patient who is served
 * stands up through standup instead, which cuts the chain before the walk out. The seat, leaving
 * point, times and level have to be set from outside before moveIn or onSeat.
 */
#include "Classes/clinic/Person.h"

#include "Classes/app/TouchUtils.h"
#include "Classes/clinic/WaitingRoomScene.h"
#include "Classes/libs/CallIfSet.h"
#include "engine/actions/Actions.h"
#include "engine/armature/RigCache.h"
#include "engine/core/Text.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

using namespace vx;

namespace {

constexpr float WALK_SECONDS = 1.5f;
constexpr const char* SIT_DOWN = "sit_down";
constexpr const char* STAND_UP = "stand_up";

enum Expression { SAD = 1, ANGRY = 2, DESPERATE = 3 };

// The limits themselves belong to the calmer side: 10 is still SAD, 5 is still ANGRY, and 4.9 is
// DESPERATE.
Expression expressionFor(float secondsLeft) {
    constexpr float ANGRY_BELOW = 10;
    constexpr float DESPERATE_BELOW = 5;
    if (secondsLeft < DESPERATE_BELOW) return DESPERATE;
    return secondsLeft < ANGRY_BELOW ? ANGRY : SAD;
}

}  // namespace

Person* Person::create(const std::string& file, const std::string& armatureName) {
    return vx::create<Person>(file, armatureName);
}

bool Person::init(const std::string& file, const std::string& armatureName) {
    armatureFile = file;
    rigs().remove(file);
    if (rigs().load(file)) armature = Armature::create(armatureName);
    if (!armature) return false;
    addChild(armature);
    armature->setMovementCallback([this](MovementEvent event, const std::string& movement) {
        if (event != MovementEvent::Start) onMovementEnd(movement);
    });
    listenToTouch(TouchListener::Swallow::Yes, [this](Touch& touch) {
        // Refusing the touch here leaves it unclaimed, so a patient who is still walking in or
        // whose time is up does not take it.
        if (!clickEnable || leftTime <= 0 || !clickCallback || !isTouched(touch)) return false;
        clickCallback(this);
        return true;
    });
    return true;
}

Person::~Person() {
    rigs().remove(armatureFile);
    // One that could not be built has no level, and must not take the entry of level 0.
    if (armature) WaitingRoomScene::updateLevelPerson(levelIndex, modelIndex, leftTime);
}

// Hit if the touch is on the body or on the bubble's box. For a patient at (300, 500) the body
// covers x 240 to 360 and y 120 to 520. The position is relative to the parent, so this fits only
// while the parent's space matches the world's.
bool Person::isTouched(const Touch& touch) const {
    constexpr Rect BODY{{-60, -380}, {120, 400}};
    if (BODY.contains(touch.getLocation() - getPosition())) return true;
    const ImageView* box = bubble ? bubble->find<ImageView>("box") : nullptr;
    return box && TouchUtils::checkTouchInNode(touch, box);
}

void Person::moveIn(int delay) {
    armature->play("move_calm", Armature::Loop::Forever);
    runAction(
        act::sequence({act::delay(static_cast<float>(delay)),
                       act::moveTo(WALK_SECONDS, targetPoint), act::call([this] { sitDown(); })}));
}

void Person::sitDown() {
    armature->play(SIT_DOWN, Armature::Loop::Once);
}

void Person::onMovementEnd(const std::string& movement) {
    if (movement == SIT_DOWN) {
        showExpression(SAD);
        showLeftTime();
        clickEnable = true;
    } else if (movement == STAND_UP) {
        moveOut();
    }
}

void Person::onSeat() {
    // Drops a walk that may still be under way, which would otherwise move the patient and sit it
    // down again.
    stopAllActions();
    setPosition(targetPoint);
    showExpressionByTime();
    showLeftTime();
    clickEnable = true;
}

// The level must be set by now, as it picks the icon. The countdown starts only at the end, so
// without a bubble no time runs.
void Person::showLeftTime() {
    bubble = loadLayout("WaitingRoomScene/Reception_ui/Reception_ui.ExportJson");
    if (!bubble) return;
    bubble->setPosition({});
    addChild(bubble);
    // Taps on the bubble are the patient's to answer.
    bubble->setTouchEnabled(false);
    for (const char* part : {"pic", "box_abs", "box"}) {
        if (Widget* widget = bubble->find<Widget>(part)) widget->setTouchEnabled(false);
    }
    if (ImageView* icon = bubble->find<ImageView>("pic"))
        icon->setFrameName(format("operation%d.png", levelIndex + 1));
    scheduleUpdate();
}

// The bar shows the time before this frame is taken off: 5 left of 20 gives 25 percent. The check
// on totalTime keeps the division from zero.
void Person::update(float seconds) {
    if (!bubble || totalTime <= NO_TIME) return;
    if (LoadingBar* bar = bubble->find<LoadingBar>("ProgressBar"))
        bar->setPercent(leftTime * 100 / totalTime);
    leftTime -= seconds;
    if (leftTime >= -NO_TIME) return showExpressionByTime();

    // GONE makes the touch listener refuse taps and is what the destructor records. The bubble
    // pointer is cleared along with the bubble, because isTouched still looks at it during the
    // walk out.
    leftTime = GONE;
    std::exchange(bubble, nullptr)->removeFromParent();
    leave();
    unscheduleUpdate();
}

void Person::showExpressionByTime() {
    showExpression(expressionFor(leftTime));
}

void Person::showExpression(int number) {
    // update asks for an expression every frame, so the loop is started only when the number
    // changes.
    if (std::exchange(expression, number) == number || number < SAD || number > DESPERATE) return;
    armature->play(number == ANGRY ? "angry" : "cry", Armature::Loop::Forever);
}

void Person::stop() {
    unscheduleUpdate();
    armature->stopMovement();
    stopAllActions();
}

// Replaces the callback set in init, which would answer the end of this same movement with
// moveOut. The countdown is left alone here; stop is what halts it.
void Person::standup(std::function<void()> callback) {
    armature->play(STAND_UP, Armature::Loop::Once);
    armature->setMovementCallback(
        [this, callback](MovementEvent event, const std::string& movement) {
            if (event != MovementEvent::Complete || movement != STAND_UP) return;
            callIfSet(callback);
            armature->setMovementCallback({});
        });
}

// Keeps the callback from init, so the end of this movement leads to moveOut.
void Person::leave() {
    armature->play(STAND_UP, Armature::Loop::Once);
}

void Person::moveOut() {
    armature->play("move_cry", Armature::Loop::Forever);
    const auto goAway = [this] {
        callIfSet(removeCallback, this);
        clickCallback = removeCallback = nullptr;
        // Comes last, because the patient may be destroyed once its parent lets go, and
        // removeCallback is still handed a patient in its place.
        removeFromParent();
    };
    runAction(act::sequence({act::moveTo(WALK_SECONDS, leavePoint), act::call(goAway)}));
}
