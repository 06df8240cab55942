#pragma once

#include "Classes/app/HeldFiles.h"
#include "Classes/app/ScreenFiles.h"
#include "Classes/libs/kfr_extends/BQArmature.h"
#include "Classes/libs/kfr_extends/BQPopups.h"
#include "Classes/libs/kfr_extends/BQWidgetLayer.h"
#include "Classes/services/AdEvent.h"
#include "engine/scene/Scene.h"

/// The title screen.
class HomeScene : public namespaceBQ::BQWidgetLayer {
public:
    /// Set on the way to the mini-games, so that an ad greets the player who comes back.
    static inline bool SHOW_CROSS_ADS = false;

    static vx::Scene* createScene() { return vx::Scene::createWith(create()); }
    static HomeScene* create() { return vx::create<HomeScene>(); }
    /// These build the screen behind a cover that shows an ad.
    static vx::Scene* createScene(ADS_TYPE ads) { return vx::Scene::createWith(create(ads)); }
    static HomeScene* create(ADS_TYPE ads);

    /// Begins to load in the background what `create` would otherwise have to wait for, held by
    /// `holder` until the title holds it.
    static void preload(HeldFiles& holder);

    bool init() override;
    using BQWidgetLayer::initAsync;
    bool initAsync(ADS_TYPE ads);

    void onEnter() override;
    void onTransitionEnd() override;
    void uiButtonCallback(vx::Widget* sender, vx::TouchEvent event) override;
    void uiCheckboxCallback(vx::Widget*, vx::CheckEvent) override {}

protected:
    ~HomeScene() override;

private:
    bool isBusy() const { return busy || playPressed; }
    /// False without the widget tree. Without a rig the screen goes without that part of it.
    bool commonInit();
    void addPlayButton();
    bool addLogo();
    void addMoreGamesButton();
    void initDefaultData();

    void onPlayButtonMovementEnd(const std::string& movement);
    bool onPlayButtonTouch(const vx::Touch& touch);
    bool onAndroidBackKey();
    void showPravicyPage();

    namespaceBQ::BQArmature* playButton = nullptr;
    vx::WeakPtr<namespaceBQ::BQPopups> exitQuestion;
    /// A tap is being answered, or the exit confirmation is open.
    bool busy = true;
    /// Apart from `busy`, which an earlier button's pause may yet clear: the waiting room would
    /// then replace the mini-games, and leave this screen under it for good.
    bool playPressed = false;
    HeldFiles heldFiles;
};
