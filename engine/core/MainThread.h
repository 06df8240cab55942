#pragma once

#include <functional>

namespace vx {

/// Hands work over from any thread. It runs at the start of the next step, in order of arrival.
void postToMainThread(std::function<void()> work);

/// Runs what has been handed over so far. The engine calls it first in each step.
void runPostedWork();

/// Forgets what has been handed over and not run.
void discardPostedWork();

}  // namespace vx
