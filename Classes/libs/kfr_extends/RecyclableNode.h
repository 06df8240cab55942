#pragma once

#include <deque>
#include <type_traits>

#include "engine/core/Ref.h"

namespace namespaceBQ {

/// Keeps nodes for reuse, and offers the one that has waited longest:
/// `RecyclableNode<vx::Sprite*>`.
template <class Pointer>
class RecyclableNode {
public:
    void push(Pointer node) { pool.emplace_front(node); }

    /// The oldest node, which stays in the pool; null when there is none.
    Pointer get() const { return pool.empty() ? nullptr : pool.back().get(); }

    /// Lets go of the oldest node, which dies unless it has another owner. It is always false, and
    /// callers rely on that.
    bool pop() {
        if (!pool.empty()) pool.pop_back();
        return false;
    }

    void clear() { pool.clear(); }

private:
    std::deque<vx::RefPtr<std::remove_pointer_t<Pointer>>> pool;
};

}  // namespace namespaceBQ
