#pragma once

#include <any>

#include "Classes/levels/RinsingLevel.h"

class Level3_2;

/// Molar surgery: the rinse, the scraper, the pump, and the magnifier, which opens `Level3_2`.
class Level3 : public RinsingLevel {
public:
    static Level3* create(int model) { return createLoading<Level3>(model); }
    Level3();

    void allGameEnd(const std::any& /*object*/) {}

private:
    void enterRegion(const Region& region) override;
    void magnify(const Region& region);
    /// `lens` stands for the magnifier until the stage has finished.
    void goTo3_2(vx::Sprite* lens);
    void onSecondStageFinished(Level3_2* secondStage, vx::Sprite* lens);
};
