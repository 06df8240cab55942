#pragma once

#include "Classes/libs/kfr_extends/DropInLayer.h"

class MiniGameLayer;

/// Shows a finished game's score, best score and coins, and leads back to the chooser.
class MiniFinishLayer : public namespaceBQ::DropInLayer {
public:
    static constexpr const char* LAYOUT = "UI/minipopup_gameover.ExportJson";

    static MiniFinishLayer* create(MiniGameLayer* game) {
        return vx::create<MiniFinishLayer>(game);
    }
    using DropInLayer::init;
    virtual bool init(MiniGameLayer* owner);

    void uiButtonCallback(vx::Widget* sender, vx::TouchEvent event) override;

private:
    MiniGameLayer* game = nullptr;  ///< Its parent.
};
