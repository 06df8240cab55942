#pragma once

#include "Classes/levels/PatientLevel.h"

/// Decay repair: the scraper, the pump, two handpieces, and the composite for what has been
/// drilled.
class Level2 : public PatientLevel {
public:
    static Level2* create(int model) { return createLoading<Level2>(model); }
    Level2();

    void onToolDown(BQTool* tool, const vx::Vec2& point) override;
    void goTo2_2() { finishGame(); }

private:
    void initWidgets() override;
    void enterRegion(const Region& region) override;
    void drill(const Region& region);
    void fill(const Region& region);

    int fillCount = 0;
    bool compositeReady = false;  ///< A cavity has been drilled.
};
