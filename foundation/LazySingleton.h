#pragma once
// A plain (non-scene) object created once on first use with T's default constructor and never cleared.
// Function-local statics are initialised once even under concurrent first use, which is the lock this needs.
template <class T>
class LazySingleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    LazySingleton() = default;
};
