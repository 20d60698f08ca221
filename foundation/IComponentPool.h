#pragma once
// What the users of a pool see: its factory, and making, taking and giving back instances.
#include "foundation/IComponentFactory.h"

template <class T>
class IComponentPool {
public:
    virtual ~IComponentPool() = default;
    virtual IComponentFactory<T>& Factory() const = 0;
    virtual T& Create() = 0;
    virtual T& Get() = 0;
    virtual void Release(T& instance) = 0;
};
