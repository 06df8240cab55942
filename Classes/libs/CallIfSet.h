#pragma once

#include <functional>
#include <utility>

/// Calls `callback` unless it is empty. It is taken by value, so it may replace or empty itself.
template <class Signature, class... Arguments>
void callIfSet(std::function<Signature> callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}
