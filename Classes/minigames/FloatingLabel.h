#pragma once

#include <string>

#include "engine/scene/BitmapLabel.h"

/// A gain or a loss that rises and fades. Its one label is made on first use and then reused.
class FloatingLabel {
public:
    explicit FloatingLabel(const char* font) : font(font) {}

    void show(vx::Node& parent, const std::string& text, vx::Vec2 position);

private:
    const char* font;
    vx::RefPtr<vx::BitmapLabel> label;
};
