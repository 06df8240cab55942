#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/ui/Widget.h"

namespace vx {

/// A widget that shows a frame. It has the frame's size unless its layout gave it one.
class ImageView : public Widget {
public:
    static ImageView* create() { return make<ImageView>(); }

    /// False, and nothing changes, when the frame is missing.
    bool setFrameName(const std::string& frameName);
    SpriteFrame* getFrame() const;
};

}  // namespace vx
