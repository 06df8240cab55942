#include "Classes/libs/kfr_extends/KeypadDispatchCenter.h"

#include <algorithm>
#include <ranges>

#include "Classes/libs/kfr_extends/KeypadDelegate.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

using namespace vx;

KeypadDispatchCenter::KeypadDispatchCenter() {
    log("%s", "KeypadDispatchCenter");
    const auto listen = [this](Signal<Key>& signal, const char* logLine) {
        keyboardListener.push_back(signal.connect([this, logLine](Key key) {
            log(logLine, __func__, static_cast<int>(key));
            if (key == Key::Back) keyBackClicked();
        }));
    };
    listen(input().keyPressed, "%s %d onKeyPressed");
    listen(input().keyReleased, "%s %d onKeyReleased");
}

void KeypadDispatchCenter::addDelegate(Ref* object) {
    delegates.emplace_back(object);
}

void KeypadDispatchCenter::removeDelegate(Ref* object) {
    const auto found = std::ranges::find(delegates, object, &RefPtr<Ref>::get);
    if (found != delegates.end()) delegates.erase(found);
}

void KeypadDispatchCenter::keyBackClicked() {
    // A copy: a handler may open a dialog, or remove a layer that has not been asked yet.
    const std::vector<RefPtr<Ref>> candidates = delegates;
    for (Ref* object : candidates | std::views::reverse) {
        if (std::ranges::count(delegates, object, &RefPtr<Ref>::get) == 0) continue;
        auto* delegate = dynamic_cast<KeypadDelegate*>(object);
        if (delegate && delegate->onBackKeyDown()) return;
    }
}
