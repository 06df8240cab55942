#include "Classes/libs/kfr_extends/VNLayer.h"

#include "Classes/libs/kfr_extends/KeypadDispatchCenter.h"

using namespace vx;

bool VNLayer::init() {
    constexpr int BACKGROUND_Z = 0;
    constexpr int CONTENT_Z = 50;
    constexpr int UI_Z = 100;
    backFunc = nullptr;
    if (bgLayer) return true;
    addChild(bgLayer = Layer::create(), BACKGROUND_Z);
    addChild(contentLayer = Layer::create(), CONTENT_Z);
    addChild(uiLayer = Layer::create(), UI_Z);
    return true;
}

void VNLayer::setBackFunc(std::function<bool()> function) {
    backFunc = std::make_shared<std::function<bool()>>(std::move(function));
}

bool VNLayer::onBackKeyDown() {
    const auto function = backFunc;
    return function && *function && (*function)();
}

void VNLayer::onEnter() {
    Layer::onEnter();
    // A child's entry handler may have removed it again.
    if (isOnStage()) KeypadDispatchCenter::getInstance()->addDelegate(this);
}

void VNLayer::onExit() {
    Layer::onExit();
    KeypadDispatchCenter::getInstance()->removeDelegate(this);
}
