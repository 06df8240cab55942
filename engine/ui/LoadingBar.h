#pragma once

#include "engine/ui/Widget.h"

namespace vx {

/// A widget that shows the left part of its picture.
class LoadingBar : public Widget {
public:
    float getPercent() const;
    /// Kept within 0 to 100.
    void setPercent(float percent);
};

}  // namespace vx
