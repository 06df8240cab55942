#pragma once

#include "engine/ui/ImageView.h"

namespace vx {

/// A picture that takes touches. It gives under the finger together with its children, without a
/// change to its own scale.
class Button : public ImageView {
public:
    Button() { setTouchEnabled(true); }
    static Button* create() { return make<Button>(); }

    void visit(Renderer& renderer, const Affine& parentTransform, float parentOpacity) override;
};

}  // namespace vx
