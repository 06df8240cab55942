/*
 * Fades in a logo and reports when its time is up. The end of the transition starts the timer,
 * which then calls the completion callback. The display time is read at that moment, so it has to
 * be set before.
 */
#include "Classes/app/StudioLoadingLayer.h"

#include "Classes/app/Screens.h"
#include "Classes/app/VisibleRect.h"
#include "Classes/libs/CallIfSet.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

using namespace vx;

bool StudioLoadingLayer::init() {
    initUI();
    return true;
}

void StudioLoadingLayer::initUI() {
    constexpr int LOGO_Z = 10;
    constexpr float FADE_IN_SECONDS = 0.75f;
    Sprite* logo = Sprite::create(LOADING_PICTURE);
    // Without the picture the layer still runs its time and reports.
    if (!logo) return;
    addChild(logo, LOGO_Z);
    logo->setPosition(VisibleRect::center());
    logo->setOpacity(0);
    logo->runAction(act::fadeIn(FADE_IN_SECONDS));
}

void StudioLoadingLayer::onTransitionEnd() {
    Layer::onTransitionEnd();
    dismiss(getDisplayTime());
}

void StudioLoadingLayer::dismiss(float seconds) {
    // The callback is looked up when the timer fires, so it may be set after this call.
    runAction(act::after(seconds, [this] { callIfSet(completionCallback); }));
}
