#pragma once

#include <string>

#include "engine/scene/BitmapLabel.h"

/// A gain or a loss that rises and fades. Its one label is made once and then reused.
class FloatingLabel {
public:
    explicit FloatingLabel(const char* font) : font(font) {}

    /// Makes the label now, out of sight, so that its first showing does not load the font in the
    /// middle of play. Otherwise the first `show` makes it.
    void prepare(vx::Node& parent);
    void show(vx::Node& parent, const std::string& text, vx::Vec2 position);

private:
    const char* font;
    vx::RefPtr<vx::BitmapLabel> label;
};
