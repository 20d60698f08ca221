/*
 * Turns a finished drag into a page turn by comparing x alone: from 300 to 299 asks for the next
 * page, and an equal x does nothing.
 */
#include "screens/UILevelPageScrollRect.h"

#include "screens/UILevelListMenu.h"

void UILevelPageScrollRect::OnBeginDrag(const engine::PointerEventData& eventData) {
    _dragStartPosition = eventData.position;
}

void UILevelPageScrollRect::OnEndDrag(const engine::PointerEventData& eventData) {
    UILevelListMenu* list = _levelListMenu.Get();
    if (!list) return;
    if (eventData.position.x < _dragStartPosition.x) {
        list->OnNextButtonClick();
    } else if (eventData.position.x > _dragStartPosition.x) {
        list->OnPreviousButtonClick();
    }
}
