#pragma once

namespace vx {

/// The format that the device mixes in: floats, which the sum of many loud sounds cannot clip
/// before the limiter has it.
inline constexpr int SAMPLE_RATE = 44100;
inline constexpr int STEREO = 2;

}  // namespace vx
