#pragma once

#include <functional>
#include <string>

#include "Classes/libs/kfr_extends/BQWidgetLayer.h"
#include "engine/core/Color.h"

namespace namespaceBQ {

/// A modal dialog: a widget tree over a dimmed screen. It swallows every touch while it is visible,
/// and is on the `BackStack` from its creation until it closes.
class CoverLayer : public BQWidgetLayer {
public:
    using CloseCallback = std::function<void(CoverLayer* closing)>;

    static constexpr vx::Color DEFAULT_COLOR{0, 0, 0, 204};

    static CoverLayer* create(vx::Color color = DEFAULT_COLOR) { return create("", color); }
    static CoverLayer* create(const std::string& file, vx::Color color = DEFAULT_COLOR);

    bool init() override { return initWithColor(DEFAULT_COLOR); }
    bool initWithColor(vx::Color color) { return initWithFC("", color); }
    /// An empty file name gives a dialog without widgets.
    bool initWithFC(const std::string& file, vx::Color color);

    /// It runs just before the dialog is removed.
    void setCloseCallback(CloseCallback callback) { closeCallback = std::move(callback); }
    /// Does nothing unless this is the newest open dialog.
    virtual void closeCoverLayer(vx::Ref* sender);

    void uiButtonCallback(vx::Widget*, vx::TouchEvent) override {}
    void uiCheckboxCallback(vx::Widget*, vx::CheckEvent) override {}

    ~CoverLayer() override;

protected:
    vx::RefPtr<vx::TouchListener> touchListener;

private:
    CloseCallback closeCallback;
};

}  // namespace namespaceBQ
