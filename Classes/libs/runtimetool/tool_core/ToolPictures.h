#pragma once

#include <string>

#include "engine/scene/Sprite.h"

/// A node with a tool's three pictures: at rest, selected and in use.
class ToolPictures : public vx::Node {
public:
    /// Heard when a tool is back in its place.
    static constexpr const char* PUT_BACK_SOUND = "Sounds/Level1/large_metal_clippers.mp3";

    vx::Sprite* getDefaultSprite() const { return normalSprite; }
    vx::Sprite* getSelectSprite() const { return selectedSprite; }
    vx::Sprite* getUseSprite() const { return usingSprite; }

    /// The point of the use picture that sits under the finger, in fractions of its size.
    void setDragPoint(vx::Vec2 point) { usingSprite->setAnchor(point); }

    /// Shows the select and use pictures in place of the default one, and the reverse.
    void onPressStateChangedToPressed() { showPressed(true); }
    void onPressStateChangedToNormal() { showPressed(false); }

protected:
    /// How a name becomes a picture: `Sprite::setFile` or `Sprite::setFrameName`.
    using Source = bool (vx::Sprite::*)(const std::string&);

    /// Takes the default picture's size and shows that picture alone. Only its name is needed. A
    /// picture that is missing stays empty.
    bool initPictures(Source source, const std::string& defaultName, const std::string& selectName,
                      const std::string& useName);

    const vx::RefPtr<vx::Sprite> normalSprite = vx::Sprite::create();
    const vx::RefPtr<vx::Sprite> selectedSprite = vx::Sprite::create();
    const vx::RefPtr<vx::Sprite> usingSprite = vx::Sprite::create();

private:
    void showPressed(bool pressed);
};
