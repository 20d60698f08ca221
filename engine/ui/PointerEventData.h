#pragma once
// What the event system tells a handler about the primary pointer. Positions are reference-canvas units.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

struct PointerEventData {
    Vector2 position;       // where the pointer is now
    Vector2 delta;          // movement since the last frame while pressed (zero on the press frame)
    Vector2 pressPosition;  // where the current (or last) press began
    // The object that took the press: the first down handler up from the hit, else the first click handler.
    Handle<GameObject> pointerPress;
    // The object hit when the press began, handler or not.
    Handle<GameObject> rawPointerPress;
    // The first drag handler up from the press hit; it receives begin-drag, drag and end-drag.
    Handle<GameObject> pointerDrag;
    // The front-most object under the pointer this frame.
    Handle<GameObject> pointerCurrentRaycast;
    // The object that last received pointer-enter.
    Handle<GameObject> pointerEnter;
    bool dragging = false;
    // True from the press until a drag begins on another object than the one pressed.
    bool eligibleForClick = false;
    bool pressed = false;
};

}  // namespace engine
