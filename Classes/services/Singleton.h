#pragma once

/// Gives a service its one instance. The instance is never destroyed, because a Java thread may
/// still report to it while the process runs its static destructors.
template <class Service>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static Service* getInstance() {
        static Service* const instance = new Service;
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};
