/*
 * Loads a tool's three pictures through one sprite member function, centres them on the resting
 * picture and stacks them with resting lowest and in-use on top. The resting picture also gives
 * the node its size. One switch then shows either that picture or the other two together.
 */
#include "Classes/libs/runtimetool/tool_core/ToolPictures.h"

#include "engine/core/Log.h"

using namespace vx;

namespace {

constexpr int DEFAULT_Z = 10;
constexpr int SELECT_Z = 20;
constexpr int USE_Z = 30;

}  // namespace

bool ToolPictures::initPictures(Source source, const std::string& defaultName,
                                const std::string& selectName, const std::string& useName) {
    if (defaultName.empty()) {
        log("normal image shold not be nullptr!");
        return false;
    }
    const auto addPicture = [&](Sprite* picture, const std::string& name, int z) {
        if (!name.empty()) (picture->*source)(name);
        picture->setPosition(normalSprite->getContentSize().center());
        addChild(picture, z);
    };
    // The resting picture must come first: its size, known only once it is loaded, gives the
    // centre for all three.
    addPicture(normalSprite, defaultName, DEFAULT_Z);
    addPicture(selectedSprite, selectName, SELECT_Z);
    addPicture(usingSprite, useName, USE_Z);
    setAnchor(anchor::MIDDLE);
    setContentSize(normalSprite->getContentSize());
    onPressStateChangedToNormal();
    return true;
}

void ToolPictures::showPressed(bool pressed) {
    normalSprite->setVisible(!pressed);
    selectedSprite->setVisible(pressed);
    usingSprite->setVisible(pressed);
}
