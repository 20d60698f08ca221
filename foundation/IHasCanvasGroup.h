#pragma once
// Anything that hands out the canvas group screens show, hide and fade through CanvasGroupExtensions.
namespace engine {
class CanvasGroup;
}

class IHasCanvasGroup {
public:
    virtual ~IHasCanvasGroup() = default;

    // Null when the object has none.
    virtual engine::CanvasGroup* CanvasGroup() const = 0;
};
