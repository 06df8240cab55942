#pragma once

#include "Classes/libs/kfr_extends/BQWidgetLayer.h"
#include "Classes/services/AdEvent.h"
#include "engine/scene/Scene.h"

/// A picture story of five animated pages that ends in the waiting room. The game's flow does not
/// open it.
class StoryScene : public namespaceBQ::BQWidgetLayer {
public:
    static vx::Scene* createScene() { return vx::Scene::createWith(create()); }
    static StoryScene* create() { return vx::create<StoryScene>(); }
    /// These load the first page behind a cover, which shows no ad whatever the type.
    static vx::Scene* createScene(ADS_TYPE ads) { return vx::Scene::createWith(create(ads)); }
    static StoryScene* create(ADS_TYPE ads);

    bool init() override;
    bool initAsync() override;

    void uiButtonCallback(vx::Widget* sender, vx::TouchEvent event) override;
    void uiCheckboxCallback(vx::Widget*, vx::CheckEvent) override {}

protected:
    ~StoryScene() override;

private:
    bool commonInit();

    /// Builds the current page; null past the last.
    vx::Layer* geCurrentLayer() const;
    static vx::Layer* createLayer(int page);
    static vx::Layer* createLayer1() { return createLayer(0); }
    static vx::Layer* createLayer2() { return createLayer(1); }
    static vx::Layer* createLayer3() { return createLayer(2); }
    static vx::Layer* createLayer4() { return createLayer(3); }
    static vx::Layer* createLayer5() { return createLayer(4); }

    void showCurrentLayer(bool fade);
    void fadeThroughBlack(std::function<void()> inTheDark);
    void showNextLayer(bool fade);
    /// Runs the page's current step after a wait, and the others after it.
    void playSound(float wait);
    void setTxt(const std::string& caption);

    int pageIndex = 0;
    int stepIndex = 0;
    vx::Layer* currentLayer = nullptr;
};
