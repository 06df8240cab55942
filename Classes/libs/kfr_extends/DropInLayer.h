#pragma once

#include <string>

#include "Classes/libs/kfr_extends/CoverLayer.h"

namespace namespaceBQ {

/// A dialog whose widgets bounce down from above the screen the first time it enters, and react
/// once they have landed.
class DropInLayer : public CoverLayer {
public:
    void onEnter() override;

protected:
    /// `initWithFC` in the default colour, with the widget tree lifted and disabled.
    bool initDropIn(const std::string& file);
    void playEnterAnim();

private:
    bool enterAnimPlayed = false;
};

}  // namespace namespaceBQ
