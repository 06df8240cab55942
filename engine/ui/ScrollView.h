#pragma once

#include "engine/ui/Widget.h"

namespace vx {

/// A window on a larger inner area, which follows a drag and glides on after it. A drag cancels the
/// press on a button inside. The layout's widgets are children of the inner area, itself a widget.
class ScrollView : public Widget {
public:
    Size getInnerSize() const;
    void setInnerSize(Size size);
    /// The thin bar that shows the place while it scrolls; on at first.
    void setScrollBarEnabled(bool enabled);
};

}  // namespace vx
