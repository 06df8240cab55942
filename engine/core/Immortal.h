#pragma once

namespace vx {

/// Holds a process-wide object that is never destroyed, so that it can still be used from the
/// destructors of other statics: `static Immortal<Cache> cache; return *cache;`
template <class T>
class Immortal {
public:
    T& operator*() const { return *object; }

private:
    T* object = new T;
};

}  // namespace vx
