#pragma once

#include <functional>

#include "Classes/app/HeldFiles.h"
#include "Classes/app/ScreenFiles.h"
#include "Classes/libs/kfr_extends/BQWidgetLayer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextWidget.h"

/// The chooser of the four mini-games. It is pushed over the screen that opens it, and the games
/// only ever replace it, so its back button leads to that screen.
class MiniGamesScene : public namespaceBQ::BQWidgetLayer {
public:
    explicit MiniGamesScene(int earned);
    ~MiniGamesScene() override;

    /// All three are null when there is no loading cover.
    static vx::Scene* createScene() { return vx::Scene::createWith(create()); }
    static MiniGamesScene* create() { return createWithGem(0); }
    /// One that counts these coins, which are in the balance already, into its counter.
    static MiniGamesScene* createWithGem(int earned);
    /// Returns to the screen that opened the chooser.
    static void goBack();

    /// Loads behind a cover, which calls `init` when it closes.
    bool initAsync() override;
    bool init() override;

    void onEnter() override;
    void onTransitionEnd() override;
    void uiButtonCallback(vx::Widget* sender, vx::TouchEvent event) override;
    void uiCheckboxCallback(vx::Widget*, vx::CheckEvent) override {}

    /// As a card does: the screen under the chooser sets its pictures aside, the game's files are
    /// decoded, and then the game that `build` makes replaces the chooser.
    void openGame(const ScreenFiles& files, std::function<vx::Scene*()> build);

private:
    void initCloud();
    void initAnimations();
    /// Once the content is built and the fade is over, whichever comes last.
    void playGemAniamtion();
    void changeGemText();
    /// The count that the counter shows after its next step.
    int getNextCoinsShown() const;

    int totalCoins = 0;
    int shownCoins = 0;
    int earnedCoins;
    vx::TextWidget* coinText = nullptr;
    bool fadedIn = false;
    /// From the tap on a card until its game has been decoded.
    bool gameChosen = false;
    /// From the tap on back until the screen under has its pictures back and the chooser goes.
    bool leaving = false;
    HeldFiles heldFiles;
};
