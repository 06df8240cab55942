#pragma once

#include <string>

#include "Classes/libs/kfr_extends/VNLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Widget.h"

namespace namespaceBQ {

/// A screen or dialog with one widget tree, whose buttons and check boxes all report to it.
class BQWidgetLayer : public VNLayer {
public:
    /// Neither of these calls an override of `init`, so such an override may call them.
    virtual bool initWithFile(const std::string& file);
    virtual bool initAsync() { return VNLayer::init(); }

    /// Null without a tree, without the name, or when the widget of that name is no `T`.
    template <class T = vx::Widget>
    T* findUIChildByName(const std::string& name) const {
        return rootWidget ? rootWidget->find<T>(name) : nullptr;
    }

    /// One picture in the middle of the design box. A missing one changes nothing.
    void setBackground(const std::string& file);

    virtual void uiButtonCallback(vx::Widget* sender, vx::TouchEvent event) = 0;
    virtual void uiCheckboxCallback(vx::Widget* sender, vx::CheckEvent event) = 0;

protected:
    /// Loads the tree into the UI layer and wires it.
    bool initWidget(const std::string& file);
    /// Wires the widgets below this one.
    void addAllUIEvents(vx::Widget* widget);

    vx::WeakPtr<vx::Widget> rootWidget;
    vx::WeakPtr<vx::Sprite> background;
};

}  // namespace namespaceBQ
