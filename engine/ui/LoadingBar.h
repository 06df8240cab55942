#pragma once

#include "engine/ui/ImageView.h"

namespace vx {

/// A widget that shows the left part of its picture.
class LoadingBar : public ImageView {
public:
    static constexpr float FULL = 100;

    float getPercent() const { return percent; }
    /// Kept within 0 to 100.
    void setPercent(float value);

protected:
    void draw(Renderer& renderer, const Affine& toWorld, float alpha) override;

private:
    float percent = FULL;
};

}  // namespace vx
