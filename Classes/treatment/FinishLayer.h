#pragma once

#include <deque>

#include "Classes/libs/kfr_extends/CoverLayer.h"
#include "Classes/treatment/CustomLevelLayer.h"
#include "engine/ui/BitmapTextWidget.h"
#include "engine/ui/LoadingBar.h"

/// The reward for a treatment: it counts up the coins of the tools that are done, pays them out and
/// ends the level. Its tip panel pays a share of all that it has paid since `resetTip`.
class FinishLayer : public namespaceBQ::CoverLayer {
public:
    static constexpr const char* LAYOUT = "UI/levelpopup_finishtools.ExportJson";

    static FinishLayer* create(CustomLevelLayer* level) { return vx::create<FinishLayer>(level); }
    using CoverLayer::init;
    virtual bool init(CustomLevelLayer* level);
    ~FinishLayer() override;

    static void resetTip();
    /// Opens the patient's present over the level. Its button calls `saveTipAndSkip`.
    void showTip();
    void saveAndSkip();
    void saveTipAndSkip();

    void onEnter() override;
    void uiButtonCallback(vx::Widget* sender, vx::TouchEvent event) override;

private:
    void initSlot(int slot);
    bool initCoin();
    bool initProgress();
    void showCollectedCoins();

    void playEnterAnim();
    void playParticles();
    /// Pops the next done mark and flies its coin, or enables the buttons when there is none.
    void playCoinAnim();
    /// Runs the reward in the node's tag into the bar.
    void playLoadingBarAnim(vx::Node* node);
    void skipAndClose();

    vx::WeakPtr<CustomLevelLayer> rewardedLevel;
    bool enterAnimPlayed = false;
    vx::RefPtr<vx::BitmapTextWidget> numberText;
    int collectedCoins = 0;  ///< Those that have run into the bar.
    int earnedCoins = 0;
    int totalCoins = 0;
    vx::RefPtr<vx::Widget> rewardBox;
    vx::RefPtr<vx::LoadingBar> progressBar;
    vx::RefPtr<vx::Sprite> coinSprite;
    std::deque<vx::RefPtr<vx::Widget>> doneMarks;  ///< Still to pop. Each one's tag is its reward.
    vx::Vec2 coinTarget;
};
