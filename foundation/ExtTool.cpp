/*
 * Builds short-lived UI pieces and drives them with tweens until each is destroyed. Both bursts
 * follow one path: MakePiece creates a piece, RandomOffset picks where it scatters to, and a
 * flight moves it there and, when a target is given, on to that target. The pieces of a burst
 * share one Burst record, which their completion callbacks keep alive and count up to decide when
 * the caller's action runs. Callbacks hold handles rather than references, because an object can
 * be gone by the time they fire.
 */
#include "foundation/ExtTool.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/util/Random.h"
#include "foundation/EffectRandomSource.h"
#include "foundation/MusicUtil.h"
#include "foundation/WaitToDoSomething.h"

namespace Orvo::UI {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using engine::Vector3;

// What one burst shares between its pieces.
struct Burst {
    // Flights that have ended so far, counted up by the completion callbacks.
    int arrived = 0;
    std::function<void()> action;
    // Set by the coin burst alone; a ribbon burst leaves it empty.
    Handle<GameObject> mask;
};

// The piece starts at the parent's origin and takes no touches. Its scale is left for the caller
// to set.
GameObject& MakePiece(GameObject& parent, const std::string& sprite, Vector2 size) {
    GameObject& piece = parent.scene().CreateUIObject("goldEffect", &parent);
    piece.rectTransform()->SetSizeDelta(size);
    piece.transform().SetLocalPosition(Vector3::Zero());
    piece.AddComponentWith<engine::Image>([&sprite](engine::Image& image) {
        image.sprite = sprite;
        image.raycastTarget = false;
    });
    return piece;
}

// Does nothing when the object has already gone, for example together with its parent.
void DestroyObject(const Handle<GameObject>& object) {
    if (GameObject* go = object.Get()) go->scene().Destroy(go);
}

}  // namespace

Vector2 ExtTool::ScreenSize() {
    return engine::Canvas::kReferenceSize;
}

// Dividing and multiplying by the same size brings x and y back: (540, 960) becomes viewport (0.5,
// 0.5) and then (540, 960) again. Only z is new.
Vector3 ExtTool::PointVec2ToVec3(Vector2 screenPoint, float z) {
    const Vector2 screen = ScreenSize();
    const Vector2 viewport{screenPoint.x / screen.x, screenPoint.y / screen.y};
    return {viewport.x * screen.x, viewport.y * screen.y, z};
}

void ExtTool::ChangeFade(engine::Image& image, float from, float to, float duration) {
    Handle<engine::Image> target(&image);
    engine::Tweens::Float(from, to, duration, [target](float alpha) {
        if (engine::Image* live = target.Get()) live->color.a = engine::Clamp01(alpha);
    }).SetTarget(static_cast<engine::Object*>(&image));
}

// Each side uses two draws, one for the distance and one for the sign. With a span of 540, draws
// of 0.25 and 0.3 give ceil(135) = 135 and ceil(0.6) = 1, so the result is -135. A second draw
// above 0.5 keeps the distance positive.
Vector2 ExtTool::RandomOffset(engine::Random& random, float width, float height) {
    auto draw = [&random](float span) {
        const float distance = std::ceil(random.Value() * span);
        return std::ceil(2 * random.Value()) == 1 ? -distance : distance;
    };
    // The two calls stand in separate statements, x before y. Swapping them would hand the seeded
    // numbers to the other axis and change every burst.
    const float x = draw(width);
    const float y = draw(height);
    return {x, y};
}

void ExtTool::CreatorGoldEffect(GameObject& parent, const std::string& sprite, std::function<void()> action,
                                GameObject* target) {
    GoldBurst(parent, sprite, std::move(action), target, true);
}

void ExtTool::GoldBurst(GameObject& parent, const std::string& sprite, std::function<void()> action,
                        GameObject* target, bool playSound) {
    if (playSound) MusicUtil::Instance().PlayEffectMusic(GoldSound, false);
    // Read once at the start, so the coins fly to where the target was then, even if it moves
    // later.
    const Vector3 targetPoint = target ? target->transform().Position() : Vector3::Zero();

    // The coins are made as children of this mask, so it has to exist before the loop below.
    GameObject& mask = parent.scene().CreateUIObject("mask", &parent);
    mask.rectTransform()->SetSizeDelta({MaskSize, MaskSize});
    mask.transform().SetLocalPosition(Vector3::Zero());
    mask.transform().SetLocalScale(1);
    // A clear image gives the mask its area; the button without transition makes it swallow the touch.
    mask.AddComponentWith<engine::Image>([](engine::Image& image) { image.color = engine::Color::Clear(); });
    mask.AddComponentWith<engine::Button>(
        [](engine::Button& button) { button.transition = engine::Selectable::Transition::None; });

    // Shared ownership lets the record outlive this function, until the last callback holding it
    // is gone.
    auto burst = std::make_shared<Burst>();
    burst->action = std::move(action);
    burst->mask = &mask;
    auto arrive = [burst](const Handle<GameObject>& piece) {
        DestroyObject(piece);
        // The exact comparison lets the action run once, at the 50th coin. The mask goes after the
        // action, so touches stay blocked while the action runs.
        if (++burst->arrived != GoldCount) return;
        if (burst->action) burst->action();
        DestroyObject(burst->mask);
    };

    engine::Random& random = EffectRandomSource::Current();
    const Vector2 screen = ScreenSize();
    for (int i = 0; i < GoldCount; ++i) {
        GameObject& coin = MakePiece(mask, sprite, {GoldSize, GoldSize});
        coin.transform().SetLocalScale(1);
        const Vector2 offset = RandomOffset(random, screen.x / 2, screen.y / 2);
        Handle<GameObject> handle(&coin);
        engine::Sequence flight = engine::Tweens::NewSequence();
        flight.SetTarget(static_cast<engine::Object*>(&coin));
        if (target) {
            // Later coins fly longer, which strings the burst out. With the factor 0.5, coin 0
            // takes 0.1 s here and coin 49 takes (0.2 + 0.49) * 0.5 = 0.345 s.
            flight.Append(engine::DOLocalMove(coin.transform(), offset, (0.2f + 0.01f * i) * effectTimeScale)
                              .SetEase(engine::Ease::OutBack));
            // The scale is already 1, so this step works as a 0.1-second pause between the two
            // legs.
            flight.Append(engine::DOScale(coin.transform(), 1, 0.2f * effectTimeScale));
            flight.Append(engine::DOMove(coin.transform(), targetPoint, (0.2f + 0.02f * i) * effectTimeScale)
                              .SetEase(engine::Ease::InBack));
        } else {
            // Without a target all coins keep the same pace: 0.1 s of moving, with the fade
            // running beside it, then 0.1 s more before they are destroyed.
            const float step = 0.2f * effectTimeScale;
            flight.Append(engine::DOMove(coin.transform(), offset, step));
            ChangeFade(*coin.GetComponent<engine::Image>(), 255, 0, step);
            flight.Append(engine::DOScale(coin.transform(), 1, step));
        }
        flight.OnComplete([arrive, handle] { arrive(handle); });
    }
}

// Unlike the coin burst, this one lays no mask, so it does not block touches. Arrivals are counted
// only on flights to a target.
void ExtTool::CreateRibbonEffect(GameObject& parent, const std::vector<std::string>& sprites,
                                 std::function<void()> action, GameObject* target) {
    const Vector3 targetPoint = target ? target->transform().Position() : Vector3::Zero();
    auto burst = std::make_shared<Burst>();
    burst->action = std::move(action);

    engine::Random& random = EffectRandomSource::Current();
    const Vector2 screen = ScreenSize();
    for (int i = 0; i < RibbonCount; ++i) {
        // The empty list is handled first, so no index is ever drawn for it; the piece then gets
        // an empty sprite name.
        const std::string sprite =
            sprites.empty() ? std::string()
                            : sprites[static_cast<size_t>(random.Range(0, static_cast<int>(sprites.size())))];
        GameObject& piece = MakePiece(parent, sprite, {GoldSize, GoldSize});
        engine::Image& image = *piece.GetComponent<engine::Image>();
        image.SetNativeSize();
        piece.transform().SetLocalScale(random.Range(0.3f, 0.8f));
        // On the 1080 by 1920 canvas this reaches about 636 units to either side and 640 up or
        // down.
        const Vector2 offset = RandomOffset(random, screen.x / 1.7f, screen.y / 3);
        Handle<GameObject> handle(&piece);

        if (target) {
            engine::Sequence flight = engine::Tweens::NewSequence();
            flight.SetTarget(static_cast<engine::Object*>(&piece));
            flight.Append(engine::DOLocalMove(piece.transform(), offset, 0.5f + 0.01f * i)
                              .SetEase(engine::Ease::OutBack));
            // Here the step is visible: the piece grows from its random 0.3 to 0.8 up to full size
            // before the last leg.
            flight.Append(engine::DOScale(piece.transform(), 1, 0.2f));
            flight.Append(engine::DOMove(piece.transform(), targetPoint, 0.5f + 0.02f * i)
                              .SetEase(engine::Ease::InBack));
            flight.OnComplete([burst, handle] {
                DestroyObject(handle);
                // The count runs on to 62 but equals 22 only once. Flight times rise with the
                // index, so the 22nd arrival is piece 21, after about 0.71 + 0.2 + 0.92 = 1.83 s,
                // while 40 pieces are still flying.
                if (++burst->arrived == RibbonArrivalsToComplete && burst->action) burst->action();
            });
        } else {
            engine::DOLocalMove(piece.transform(), offset, 1.5f)
                .SetEase(engine::Ease::OutQuint)
                .OnComplete([handle] { DestroyObject(handle); });
            ChangeFade(image, 255, 0, 0.5f);
            const float shrink = random.Range(0.3f, 0.7f);
            // The shrink starts at 0.7 s and lasts at most 0.7 s, so it ends by 1.4 s, before the
            // 1.5 s move completes and destroys the piece.
            WaitToDoSomething::Instance().WaitForTimeToDo(0.7f, [handle, shrink] {
                if (GameObject* live = handle.Get()) engine::DOScale(live->transform(), 0, shrink);
            });
        }
    }
}

}  // namespace Orvo::UI
