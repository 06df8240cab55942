#pragma once

#include "Classes/libs/kfr_extends/DropInLayer.h"

class MiniGameLayer;

/// Offers to restart a paused game or to leave it. There is no way to resume.
class MiniPauseLayer : public namespaceBQ::DropInLayer {
public:
    static constexpr const char* LAYOUT = "UI/minipopup_pause.ExportJson";

    static MiniPauseLayer* create(MiniGameLayer* game) { return vx::create<MiniPauseLayer>(game); }
    using DropInLayer::init;
    virtual bool init(MiniGameLayer* owner);

    void uiButtonCallback(vx::Widget* sender, vx::TouchEvent event) override;

private:
    MiniGameLayer* game = nullptr;  ///< Its parent.
};
