#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Classes/services/PWXMoreGameManager.h"
#include "engine/scene/Sprite.h"

/// Opens the way to the more-games page. Its pictures come from the Java side, and it stays hidden
/// until they are there. The big button also shows the icons of other games, one after another.
class PWXMoreGameButton : public vx::Sprite, public PWXMoreGameDelegate {
public:
    explicit PWXMoreGameButton(bool small) : small(small) {}
    static PWXMoreGameButton* create(bool small);
    bool init() override;

    vx::Size getButtonSize() const { return small ? smallButtonSize : bigButtonSize; }
    /// These count from the next time its look is built. 0 x 0 stands for the default.
    void setSmallButtonSize(vx::Size size);
    void setBigButtonSize(vx::Size size);
    void setIconSize(vx::Size size);

    void setClickCall(std::function<void(PWXMoreGameButton*)> callback);

    void downloadImagesFinished() override;

protected:
    ~PWXMoreGameButton() override;

private:
    /// The files of its look; the small button has no icon.
    struct Pictures {
        std::string button;
        std::string icon;
    };

    std::optional<Pictures> askForPictures() const;
    void buildIn(int steps);
    void build();
    void addIcon();
    void showIcon(const std::string& path);
    void changeIcon();
    void spinIntoView();
    void popIntoView();

    void listenToTaps();
    bool isTouched(const vx::Touch& touch) const;
    void tint(vx::Color color);

    const bool small;
    std::function<void(PWXMoreGameButton*)> clickCall;
    vx::RefPtr<vx::Sprite> icon;
    bool cameIntoView = false;
    vx::Size smallButtonSize;
    vx::Size bigButtonSize;
    vx::Size iconSize;
};
