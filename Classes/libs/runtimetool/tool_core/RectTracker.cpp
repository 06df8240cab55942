#include "Classes/libs/runtimetool/tool_core/RectTracker.h"

#include <utility>

std::optional<RectTracker::Report> RectTracker::track(const RectMap& rects,
                                                      const std::optional<std::string>& found) {
    const std::optional<std::string> last = std::exchange(currentRect, found);
    if (found) return Report{found == last ? Event::MoveIn : Event::Enter, *found};
    if (last && rects.contains(*last)) return Report{Event::Leave, *last};
    return std::nullopt;
}
