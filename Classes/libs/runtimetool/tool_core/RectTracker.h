#pragma once

#include "Classes/libs/runtimetool/tool_core/NamedRects.h"

/// Turns the rectangles that a moving tool is found in into entering, moving inside and leaving.
class RectTracker {
public:
    enum class Event { Enter, MoveIn, Leave };

    struct Report {
        Event event;
        std::string name;  ///< A copy: whoever hears of the rectangle may remove it.
    };

    /// `found` is the one of `rects` that the tool is in now. Going straight from one into another
    /// reports only the entry, and a rectangle that has been removed is left without a report.
    std::optional<Report> track(const RectMap& rects, const std::optional<std::string>& found);
    void reset() { currentRect.reset(); }

private:
    std::optional<std::string> currentRect;
};
