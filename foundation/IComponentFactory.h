#pragma once
// Makes new instances of a component type; the pools call it when they run out of idle instances.
template <class T>
class IComponentFactory {
public:
    virtual ~IComponentFactory() = default;
    // A new instance, alive in the current engine's scene.
    virtual T& Create() = 0;
};
