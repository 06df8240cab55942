#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "Classes/app/HeldFiles.h"
#include "Classes/app/ScreenFiles.h"
#include "Classes/libs/kfr_extends/BaseGameLayer.h"
#include "Classes/libs/kfr_extends/CoverLayer.h"
#include "Classes/libs/kfr_extends/RecyclableNode.h"
#include "engine/core/Signal.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextWidget.h"

/// Minutes and seconds, as "02:05".
std::string TimeFormat(unsigned seconds);

/// The base of every mini-game: the overlay, the clock, the popups, the award and the best score.
/// A game starts paused under its rules, is played until it is paused or ends, and is never
/// resumed after either.
class MiniGameLayer : public namespaceBQ::BaseGameLayer {
public:
    /// The game of the chooser's table nearest to this index, which becomes the current one.
    static MiniGameLayer* getGameLayer(int index);
    /// Selects the rules, the best score, the analytics label and what a restart builds, also for
    /// a game outside the table.
    static int getCurrentGameIndex();
    /// Both are null when there is no game.
    static vx::Scene* createScene(int index) { return createSceneFor(getGameLayer(index)); }
    static vx::Scene* createSceneFor(MiniGameLayer* game);

    /// Every game's `init` calls it first. The overlay is always the same, whatever the file.
    bool initWithUI(const std::string& file, bool timer) override;

    int getLevelScore() override { return score; }
    int getLevelEvaluation() override { return 0; }
    bool isGameSuccess() override { return timeLeft > 0; }
    virtual bool needPhysicsScene() const { return needPhysics; }
    /// The coins that the score earns.
    virtual int getCurrency() const { return score / 25 * 10; }
    virtual int getGameTime() const { return 45; }

    /// Not under its rules, paused, over or under a cover.
    bool isPlaying() const { return !paused && !covered; }
    bool isFinished() const { return finished; }

    bool pauseGame() override;
    bool resumeGame() override;
    /// Replaces the scene with a new game of the current index.
    void resetGame() override;
    /// Stops the clock and stores the award and the best score, once.
    void finishGame() override;
    /// Counts a second off, and ends the game when none is left.
    void timeUpdate(float seconds) override;
    /// Fades to a new chooser. What the game has loaded then goes with it.
    void leaveForChooser(int earnedCoins);

    void onEnter() override;
    void onExit() override;
    void uiButtonCallback(vx::Widget* sender, vx::TouchEvent event) override;
    void uiCheckboxCallback(vx::Widget*, vx::CheckEvent) override {}

    ~MiniGameLayer() override;

protected:
    /// The count-down is over.
    virtual void gameStart() {}
    /// A second has been played, the last one too.
    virtual void onSecondPlayed() {}
    /// Starts or stops what moves without the layer's own timers. It may come before `init` has
    /// built that.
    virtual void setInMotion(bool /*moving*/) {}
    /// Finishes the game, and takes away its timers and its touch listener.
    virtual void gameOver();
    /// `gameOver`, with the finish popup some time later.
    void loseGame(float popupDelay);
    /// Only the first call opens it.
    void popupFinishLayer();

    void addTime(int seconds);
    void addScore(int points);
    void refreshTimeText();
    void refreshScoreText();
    /// For a game that scores by the second: paints meanwhile the score that it expects next.
    void prepareScoreText(int expected) const;
    /// Sends a star from this point to the score.
    void playScoreParticle(vx::Vec2 point);

    /// Makes the game's `touchListener`, which hears of new touches only while it is played.
    void listenWhilePlaying(vx::Node& node, std::function<bool(vx::Touch&)> onBegan);
    /// Now, and then once in each interval of play.
    void spawnEvery(float interval, const std::function<void()>& spawn);

    /// Loads the game's files, those that the chooser has not had decoded ahead, which stay over a
    /// restart and go when the player leaves the game.
    void useFiles(const ScreenFiles& files);

    int score = 0;
    bool needPhysics = false;
    /// From the end of the count-down to the end of the game.
    bool isGameStart = false;
    bool releaseResources = false;
    vx::RefPtr<vx::TouchListener> touchListener;

private:
    void onTipsLayerClosed(namespaceBQ::CoverLayer* tips);
    /// A cover has appeared or closed.
    void spashShow(const std::any& object);
    vx::Node* createParticleHolder();

    namespaceBQ::RecyclableNode<vx::Node*> particlePool;
    vx::TextWidget* timerText = nullptr;
    vx::TextWidget* scoreText = nullptr;
    vx::WeakPtr<namespaceBQ::CoverLayer> pauseLayer;
    bool covered = false;
    bool finishLayerShown = false;
    std::vector<const ScreenFiles*> ownFiles;
    HeldFiles heldFiles;
    std::vector<vx::Subscription> observers;
};
