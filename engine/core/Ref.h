#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace vx {

/// Base of everything that is reference counted. Main thread only.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() const { ++references; }
    void release() const;
    int getReferenceCount() const { return references; }

    /// Expires when the object is destroyed. `WeakPtr` is the usual way to use it.
    std::weak_ptr<const void> getLifetime() const;

    static int getLiveCount();

protected:
    Ref();
    virtual ~Ref();

private:
    mutable int references = 0;
    mutable std::shared_ptr<const void> lifetime;
};

/// An owning pointer to a `Ref`. It converts to and from a plain pointer.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* target) : object(target) {
        if (object) object->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object) {}
    RefPtr(RefPtr&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    ~RefPtr() {
        if (object) object->release();
    }
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    operator T*() const { return object; }

private:
    T* object = nullptr;
};

/// A pointer that does not own, and reads as null once its object is gone.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* target) : object(target) {
        if (object) lifetime = object->getLifetime();
    }

    T* get() const { return lifetime.expired() ? nullptr : object; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object = nullptr;
    std::weak_ptr<const void> lifetime;
};

/// Keeps an object alive until the end of the step.
void keepForStep(const Ref* object);

/// Ends what `keepForStep` promised. The engine calls it last in each step.
void releaseTemporaries();

/// A new object that lives until the end of the step unless someone keeps it.
template <std::derived_from<Ref> T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    keepForStep(object);
    return object;
}

/// Two-phase creation: like `make`, but null, and the object gone, unless `init(object)` is true.
template <std::derived_from<Ref> T, std::predicate<T&> Init, class... Args>
T* createWith(Init init, Args&&... constructorArgs) {
    const RefPtr<T> object = new T(std::forward<Args>(constructorArgs)...);
    if (!init(*object)) return nullptr;
    keepForStep(object);
    return object;
}

/// Two-phase creation through the object's own `init(args...)`.
template <std::derived_from<Ref> T, class... Args>
T* create(Args&&... args) {
    return createWith<T>([&](T& object) { return object.init(std::forward<Args>(args)...); });
}

}  // namespace vx
