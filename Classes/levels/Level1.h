#pragma once

#include "Classes/levels/RinsingLevel.h"

/// Teeth cleaning: the rinse, the scraper, the pump, the polisher and the brush.
class Level1 : public RinsingLevel {
public:
    static Level1* create(int model) { return createLoading<Level1>(model); }
    Level1();

    void onToolDown(BQTool* tool, const vx::Vec2& point) override;
    void goTo1_2();

private:
    const ScreenFiles& getOwnFiles() const override;
    void enterRegion(const Region& region) override;
    void moveInRegion(const Region& region) override;
    void usePolisher(const Region& region);
    void brush(const Region& region);
};
