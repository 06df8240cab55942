#pragma once

#include "engine/ui/Widget.h"

namespace vx {

/// A widget that shows text in a bitmap font.
class BitmapTextWidget : public Widget {
public:
    const std::string& getText() const;
    void setText(const std::string& text);
};

}  // namespace vx
