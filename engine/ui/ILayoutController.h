#pragma once
// A component that places or sizes the rects of its object's children. Layout components lay out on their
// own every frame; LayoutRebuilder runs them at once when a caller needs the result before that.
namespace engine {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void LayOut() = 0;
};

}  // namespace engine
