#include "Classes/libs/kfr_extends/DropInLayer.h"

#include "Classes/app/Sounds.h"
#include "Classes/app/VisibleRect.h"
#include "engine/actions/Actions.h"

using namespace vx;

namespace namespaceBQ {

namespace {

Vec2 lift() {
    return {0, VisibleRect::visibleSize().height};
}

}  // namespace

bool DropInLayer::initDropIn(const std::string& file) {
    if (!initWithFC(file, DEFAULT_COLOR)) return false;
    rootWidget->moveBy(lift());
    rootWidget->setEnabled(false);
    return true;
}

void DropInLayer::onEnter() {
    CoverLayer::onEnter();
    playEnterAnim();
}

void DropInLayer::playEnterAnim() {
    constexpr float DROP_SECONDS = 2.0f;
    if (!rootWidget || std::exchange(enterAnimPlayed, true)) return;
    rootWidget->runAction(act::sequence({act::moveBy(DROP_SECONDS, -lift(), Ease::BounceOut),
                                         act::call([this] { rootWidget->setEnabled(true); })}));
    playSound(POPUP_OPEN_SOUND);
}

}  // namespace namespaceBQ
