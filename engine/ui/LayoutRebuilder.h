#pragma once
// Immediate layout: runs the layout components of one rect now instead of at the end of the frame.
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Every layout component on the rect's object, in component order. Components on an inactive object and
    // disabled behaviours are left alone, as they are in the frame's own layout.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

}  // namespace engine
