#pragma once

#include <string>
#include <variant>

namespace vx {

/// A setting of any simple type, or none.
using Value = std::variant<std::monostate, unsigned char, int, float, double, bool, std::string>;

}  // namespace vx
