/*
 * Acts out a viewport rectangle by moving and scaling the transform it sits on. Awake records the
 * resting position and scale, SetRect applies each rectangle relative to them, and Jiggle chains
 * tweens that go through Rect and SetRect. Awake must therefore run before the first SetRect.
 */
#include "screens/CameraViewport.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace {
constexpr float JiggleStepSeconds = 0.1f;
constexpr engine::Rect JiggleSteps[] = {
    {-0.005f, -0.005f, 1, 1},
    {-0.008f, 0.005f, 1, 1},
    {0.005f, -0.008f, 1, 1},
    CameraViewport::FullView,
};
}  // namespace

CameraViewport* CameraViewport::Main() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    return engine ? engine->scene().FindObjectOfType<CameraViewport>() : nullptr;
}

void CameraViewport::Awake() {
    _restPosition = transform().LocalPosition();
    _restScale = transform().LocalScale();
}

void CameraViewport::SetRect(engine::Rect rect) {
    _rect = rect;
    const engine::Vector2 size = engine::Canvas::kReferenceSize;
    // Computed from the rest values, not the current ones, so repeated calls do not add up. On the
    // 1080 by 1920 canvas, x = -0.005 shifts by -5.4 and y = 0.005 by 9.6.
    transform().SetLocalPosition(_restPosition + engine::Vector3(rect.x * size.x, rect.y * size.y, 0));
    transform().SetLocalScale({_restScale.x * rect.width, _restScale.y * rect.height, _restScale.z});
}

engine::Sequence CameraViewport::Jiggle() {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    // The tweens can outlive the viewport; through the handle they then read FullView and write
    // nothing.
    const engine::Handle<CameraViewport> self(this);
    for (const engine::Rect& step : JiggleSteps) {
        sequence.Append(engine::Tweens::To([self] { return self ? self->Rect() : FullView; },
                                           [self](engine::Rect r) {
                                               if (self) self->SetRect(r);
                                           },
                                           step, JiggleStepSeconds)
                            .SetEase(engine::Ease::OutElastic)
                            .SetTarget(this));
    }
    return sequence;
}
