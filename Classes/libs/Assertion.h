#pragma once

#include <source_location>

#include "engine/core/Log.h"

/// Reports what should not have happened, with the place that found it. The game carries on.
inline void logAssertion(const char* text,
                         std::source_location place = std::source_location::current()) {
    vx::log("%s (%s, %s, line %u)", text, place.file_name(), place.function_name(), place.line());
}
