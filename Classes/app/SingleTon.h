#pragma once

/// Gives a class its one instance, built on first use and destroyed when the process exits.
template <class Derived>
class SingleTon {
public:
    virtual ~SingleTon() = default;

    static Derived* getInstance() {
        static Derived instance;
        return &instance;
    }
};
