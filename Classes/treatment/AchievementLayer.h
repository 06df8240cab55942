#pragma once

#include "Classes/libs/kfr_extends/DropInLayer.h"

class CustomLevelLayer;

/// The popup that lists a level's tools, and marks those that were done when it opened.
class AchievementLayer : public namespaceBQ::DropInLayer {
public:
    static constexpr const char* LAYOUT = "UI/levelpopup_achievement.ExportJson";

    static AchievementLayer* create(CustomLevelLayer* level) {
        return vx::create<AchievementLayer>(level);
    }
    using DropInLayer::init;
    virtual bool init(CustomLevelLayer* level);

    void uiButtonCallback(vx::Widget* sender, vx::TouchEvent event) override;
};
