#pragma once

#include "engine/scene/BitmapLabel.h"
#include "engine/ui/Widget.h"

namespace vx {

/// A widget that shows text in a bitmap font.
class BitmapTextWidget : public Widget {
public:
    explicit BitmapTextWidget(BitmapLabel& label);

    const std::string& getText() const { return label->getText(); }
    void setText(const std::string& text);

protected:
    Node* getLook() const override { return label; }

private:
    RefPtr<BitmapLabel> label;
};

}  // namespace vx
