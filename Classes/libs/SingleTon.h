#pragma once

/// Gives a class its one instance, built on first use. It is never destroyed: a Java thread, or the
/// destructor of another static, may still use it while the process exits.
template <class Derived>
class SingleTon {
public:
    SingleTon(const SingleTon&) = delete;
    SingleTon& operator=(const SingleTon&) = delete;

    static Derived* getInstance() {
        static Derived* const instance = new Derived;
        return instance;
    }

protected:
    SingleTon() = default;
    virtual ~SingleTon() = default;
};
