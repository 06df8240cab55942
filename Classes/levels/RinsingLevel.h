#pragma once

#include "Classes/levels/PatientLevel.h"

/// A treatment whose first tool is the rinse. The first time it is poured the player picks one of
/// ten flavours, which then stays.
class RinsingLevel : public PatientLevel {
protected:
    using PatientLevel::PatientLevel;

    void initWidgets() override { initAlcohol(); }
    /// The cup stands at `cupOffset` from the middle of the region's top edge.
    void rinse(const Region& region, vx::Vec2 cupOffset);

private:
    static constexpr int NO_FLAVOUR = -1;

    void initAlcohol();
    /// Pours the rinse that is waiting.
    void showAlcohol(int flavour);

    ItemList flavourList;
    vx::RefPtr<vx::Sprite> rinseCup;  ///< Null unless a rinse is waiting or under way.
    vx::Bone* rinseBone = nullptr;
    int flavourIndex = NO_FLAVOUR;
};
