/*
 * Sets up a modal dialog and ties its life to the `BackStack`: it is pushed once its layers are
 * ready, and popped when it closes.
 */
#include "Classes/libs/kfr_extends/CoverLayer.h"

#include "Classes/libs/CallIfSet.h"
#include "Classes/libs/kfr_extends/BackStack.h"
#include "engine/scene/ColorLayer.h"

using namespace vx;

namespace namespaceBQ {

CoverLayer* CoverLayer::create(const std::string& file, Color color) {
    return createWith<CoverLayer>([&](CoverLayer& cover) { return cover.initWithFC(file, color); });
}

// The stack holds plain pointers, so a dialog destroyed without closing must be blanked there.
CoverLayer::~CoverLayer() {
    BackStack::getInstance()->markDestroyed(this);
}

bool CoverLayer::initWithFC(const std::string& file, Color color) {
    if (!(file.empty() ? VNLayer::init() : initWithFile(file))) return false;
    BackStack::getInstance()->pushBackLayer(this);
    addToBgLayer(ColorLayer::create(color));
    touchListener =
        listenToTouch(TouchListener::Swallow::Yes, [this](Touch&) { return isVisible(); });
    return true;
}

void CoverLayer::closeCoverLayer(Ref*) {
    if (BackStack::getInstance()->getTopBackLayer() != this) return;
    // Popped before the callback runs, since a dialog opened by the callback would otherwise be
    // the one popped.
    BackStack::getInstance()->popBackLayer();
    callIfSet(closeCallback, this);
    removeFromParent();
}

}  // namespace namespaceBQ
