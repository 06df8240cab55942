/*
 * Loads a widget tree into the UI layer and routes its buttons and check boxes to the two
 * callbacks that subclasses define. The layer itself is initialised first, then the tree is
 * loaded, remembered and wired.
 */
#include "Classes/libs/kfr_extends/BQWidgetLayer.h"

#include <functional>

#include "Classes/app/AdapterScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

using namespace vx;

namespace namespaceBQ {

bool BQWidgetLayer::initWithFile(const std::string& file) {
    return VNLayer::init() && initWidget(file);
}

bool BQWidgetLayer::initWidget(const std::string& file) {
    Widget* root = file.empty() ? nullptr : loadLayout(file);
    if (!root) return false;
    rootWidget = root;
    addToUILayer(root);
    addAllUIEvents(root);
    return true;
}

// Walks the tree depth first. The widget passed in is not wired itself, and a child that is no
// widget is skipped along with everything below it.
void BQWidgetLayer::addAllUIEvents(Widget* widget) {
    for (Node* node : widget->getChildren()) {
        auto* child = dynamic_cast<Widget*>(node);
        if (!child) continue;
        if (dynamic_cast<Button*>(child))
            child->setTouchCallback(std::bind_front(&BQWidgetLayer::uiButtonCallback, this));
        else if (auto* box = dynamic_cast<CheckBox*>(child))
            box->setCheckCallback(std::bind_front(&BQWidgetLayer::uiCheckboxCallback, this));
        addAllUIEvents(child);
    }
}

void BQWidgetLayer::setBackground(const std::string& file) {
    if (background) {
        // Only the picture changes here; the sprite keeps its position and its layer.
        background->setFile(file);
        return;
    }
    background = Sprite::create(file);
    if (!background) return;
    background->setPosition(_G_GetDesignCenter());
    addToBgLayer(background);
}

}  // namespace namespaceBQ
