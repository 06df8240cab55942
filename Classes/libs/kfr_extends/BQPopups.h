#pragma once

#include <functional>
#include <string>

#include "Classes/libs/kfr_extends/CoverLayer.h"

namespace namespaceBQ {

/// A simple question: any button tells the callback and then closes the popup.
class BQPopups : public CoverLayer {
public:
    using Callback = std::function<void(vx::Widget* button)>;

    /// With "btn_yes" and "btn_no".
    static constexpr const char* YES_NO_LAYOUT = "UI/levelpopup_textyesorno.ExportJson";

    static BQPopups* create(const std::string& file, Callback callback);
    using CoverLayer::init;
    virtual bool init(const std::string& file, Callback callback);

    /// Shows the message in the widget "text", and hides "text_1" and "text_2".
    void setMessage(const std::string& message);

    void uiButtonCallback(vx::Widget* sender, vx::TouchEvent event) override;

private:
    Callback callback;
};

}  // namespace namespaceBQ
