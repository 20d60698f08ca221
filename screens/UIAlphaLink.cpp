/*
 * Copies the alpha in LateUpdate, after the frame's Update calls, so changes made there show
 * without delay.
 */
#include "screens/UIAlphaLink.h"

void UIAlphaLink::Awake() {
    if (!_follower) _follower = GetComponent<engine::Graphic>();
}

void UIAlphaLink::LateUpdate() {
    const engine::Graphic* source = _source.Get();
    engine::Graphic* follower = _follower.Get();
    if (source && follower) follower->color = follower->color.WithAlpha(source->color.a);
}
