#pragma once

#include <optional>

#include "engine/scene/NineSliceSprite.h"
#include "engine/ui/Widget.h"

namespace vx {

/// A widget that shows a frame. It has the frame's size unless its layout gave it one, and then the
/// picture is stretched to that size unless it is told to keep its own.
class ImageView : public Widget {
public:
    /// The margins of a picture that keep their size when it is stretched.
    struct Borders {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    static ImageView* create() { return make<ImageView>(); }

    /// False, and nothing changes, when the frame is missing.
    bool setFrameName(const std::string& frameName);
    bool setFrame(SpriteFrame* frame);
    SpriteFrame* getFrame() const { return picture->getFrame(); }
    void setBorders(const Borders& value);
    /// False keeps the picture at its frame's size in the middle of the widget, so that a widget
    /// larger than its picture takes touches beside it.
    void setStretched(bool value);
    void setContentSize(Size size) override;

protected:
    Node* getLook() const override { return picture; }
    void setTint(Color color) { picture->setColor(color); }

private:
    void fitPicture();

    RefPtr<NineSliceSprite> picture = make<NineSliceSprite>();
    std::optional<Borders> borders;
    bool stretched = true;
};

}  // namespace vx
