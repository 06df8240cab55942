/*
 * Builds a popup from a layout file and, when a touch on a button ends, hands that button to the
 * stored callback before closing the layer.
 */
#include "Classes/libs/kfr_extends/BQPopups.h"

#include "Classes/libs/CallIfSet.h"
#include "engine/ui/TextWidget.h"

using namespace vx;

namespace namespaceBQ {

BQPopups* BQPopups::create(const std::string& file, Callback callback) {
    return vx::create<BQPopups>(file, std::move(callback));
}

bool BQPopups::init(const std::string& file, Callback onButton) {
    callback = std::move(onButton);
    return initWithFC(file, DEFAULT_COLOR);
}

void BQPopups::setMessage(const std::string& message) {
    if (auto* text = findUIChildByName<TextWidget>("text")) text->setText(message);
    for (const char* name : {"text_1", "text_2"}) {
        // A layout may lack these widgets; the missing ones are skipped.
        if (Widget* extra = findUIChildByName(name)) extra->setVisible(false);
    }
}

void BQPopups::uiButtonCallback(Widget* sender, TouchEvent event) {
    if (event != TouchEvent::Ended) return;
    // Without a sender the popup still closes, but the callback hears nothing.
    if (sender) callIfSet(callback, sender);
    closeCoverLayer(this);
}

}  // namespace namespaceBQ
