#pragma once
// The swipe area of the level list: a drag that ends left of where it began turns to the next page, one
// that ends right of it to the previous page, whatever the distance. A drag that begins on a level button
// reaches it too (the buttons lie inside it).
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

class UILevelListMenu;

class UILevelPageScrollRect : public engine::Behaviour,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
public:
    // Editor value.
    engine::Handle<UILevelListMenu> _levelListMenu;

    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    // Nothing follows the finger; only the ends of the drag count.
    void OnDrag(const engine::PointerEventData& /*eventData*/) override {}
    void OnEndDrag(const engine::PointerEventData& eventData) override;

private:
    engine::Vector2 _dragStartPosition;
};
