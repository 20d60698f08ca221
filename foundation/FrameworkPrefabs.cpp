/*
 * Assembles the default popups and the overlay in code, object by object. The four popup builders
 * are thin calls to BuildConfirmation, which lays out the shared body and then hands the popup and
 * its animation pointers to the parts just made. PointOutView builds its own tree of a tip and a
 * loading view. Register files the five builders under the same names that they give their root
 * objects.
 */
#include "foundation/FrameworkPrefabs.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AnimatableUI.h"
#include "foundation/ConfirmationPopupUI_BasicText.h"
#include "foundation/ConfirmationPopupUI_RichText.h"
#include "foundation/FreeObtainItemPopupUI.h"
#include "foundation/ObtainItemPopupUI.h"
#include "foundation/PointOutView.h"

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

constexpr Color kPanel{0.16f, 0.19f, 0.30f, 1};
constexpr Color kConfirm{0.32f, 0.72f, 0.36f, 1};
constexpr Color kCancel{0.80f, 0.33f, 0.30f, 1};

// Size and position are in canvas units, the position relative to the parent's anchor.
GameObject& Box(Scene& scene, const char* name, GameObject& parent, Vector2 size, Vector2 position) {
    GameObject& box = scene.CreateUIObject(name, &parent);
    box.rectTransform()->SetSizeDelta(size);
    box.rectTransform()->SetAnchoredPosition(position);
    return box;
}

// Returns the new image, so a caller can keep a pointer to it or change one more setting.
engine::Image& AddImage(GameObject& object, const char* sprite, Color color) {
    return object.AddComponentWith<engine::Image>([&](engine::Image& image) {
        image.sprite = sprite;
        image.color = color;
    });
}

engine::Text& AddText(GameObject& object, int size, bool rich) {
    return object.AddComponentWith<engine::Text>([&](engine::Text& text) {
        text.font = FrameworkPrefabs::Font;
        text.fontSize = size;
        text.richText = rich;
    });
}

// Pointers to components that live on the button's own objects; this struct owns nothing.
struct ButtonParts {
    engine::Button* button;
    engine::Text* label;
};

ButtonParts AddButton(Scene& scene, const char* name, GameObject& parent, Vector2 position, Color color,
                      bool rich) {
    GameObject& object = Box(scene, name, parent, {320, 120}, position);
    AddImage(object, "rounded_square", color);
    auto& button = object.AddComponent<engine::Button>();
    GameObject& label = scene.CreateUIObject("Label", &object);
    // The label fills the whole button, so its text area follows the button's size.
    label.rectTransform()->Stretch();
    return {&button, &AddText(label, 48, rich)};
}

// The popup body every confirmation template shares. Returns the root; `icon` receives the item image
// when asked for.
template <class Popup>
GameObject& BuildConfirmation(Scene& scene, GameObject& parent, const char* name, bool rich, bool withIcon) {
    // Children come first and components that refer to them last, since the popup needs pointers
    // to finished parts.
    GameObject& root = scene.CreateUIObject(name, &parent);
    root.rectTransform()->Stretch();

    GameObject& backdrop = scene.CreateUIObject("Backdrop", &root);
    backdrop.rectTransform()->Stretch();
    // Black with alpha 0, so the backdrop is invisible until something raises its alpha. The image
    // is handed to AnimatableUI below.
    engine::Image& backdropImage = AddImage(backdrop, "white", Color(0, 0, 0, 0));

    // The icon variant is 220 units taller, exactly the height of the icon box.
    GameObject& container = Box(scene, "Container", root, {880, withIcon ? 820.f : 600.f}, {0, 0});
    AddImage(container, "rounded_square", kPanel);

    // With an icon, the 820-high container spans -410 to 410: the icon covers 150 to 370, the
    // question -70 to 150 and the buttons -360 to -240. Moving or resizing one of them means
    // checking the others for overlap.
    GameObject& question = Box(scene, "Question", container, {780, 220}, {0, withIcon ? 40.f : 90.f});
    engine::Text& questionText = AddText(question, 52, rich);
    // At x = -190 and 190 with a width of 320, the two buttons leave a gap of 60 between them.
    ButtonParts confirm =
        AddButton(scene, "ConfirmButton", container, {-190, withIcon ? -300.f : -170.f}, kConfirm, rich);
    ButtonParts cancel =
        AddButton(scene, "CancelButton", container, {190, withIcon ? -300.f : -170.f}, kCancel, rich);
    engine::Image* icon = nullptr;
    if (withIcon) {
        GameObject& iconObject = Box(scene, "ItemIcon", container, {220, 220}, {0, 260});
        icon = &AddImage(iconObject, "coin", Color::White());
    }

    root.AddComponentWith<Popup>([&](Popup& popup) {
        popup._questionText = &questionText;
        popup._confirmText = confirm.label;
        popup._cancelText = cancel.label;
        popup._confirmButton = confirm.button;
        popup._cancelButton = cancel.button;
        // The check happens at compile time, so popup classes without an `_itemIcon` field can use
        // this template too. A class that has the field but is built without an icon receives
        // null.
        if constexpr (requires { popup._itemIcon; }) popup._itemIcon = icon;
    });
    root.AddComponentWith<AnimatableUI>([&](AnimatableUI& animation) {
        animation._container = &container;
        animation._image = &backdropImage;
    });
    return root;
}

}  // namespace

GameObject& FrameworkPrefabs::ConfirmationBasicText(Scene& scene, GameObject& parent) {
    // The two flags are rich text and item icon, in that order.
    return BuildConfirmation<ConfirmationPopupUI_BasicText>(scene, parent, "ConfirmationPopupUI_BasicText",
                                                            false, false);
}

GameObject& FrameworkPrefabs::ConfirmationRichText(Scene& scene, GameObject& parent) {
    return BuildConfirmation<ConfirmationPopupUI_RichText>(scene, parent, "ConfirmationPopupUI_RichText",
                                                           true, false);
}

GameObject& FrameworkPrefabs::ObtainItem(Scene& scene, GameObject& parent) {
    return BuildConfirmation<ObtainItemPopupUI>(scene, parent, "ObtainItemPopupUI", false, true);
}

GameObject& FrameworkPrefabs::FreeObtainItem(Scene& scene, GameObject& parent) {
    return BuildConfirmation<FreeObtainItemPopupUI>(scene, parent, "FreeObtainItemPopupUI", false, true);
}

GameObject& FrameworkPrefabs::PointOutView(Scene& scene, GameObject& parent) {
    GameObject& root = scene.CreateUIObject("PointOutView", &parent);
    root.AddComponentWith<engine::Canvas>(
        [](engine::Canvas& canvas) { canvas.sortingOrder = OverlaySortingOrder; });

    // The tip template starts clear, so each copy fades in from nothing.
    GameObject& tip = Box(scene, "PointOutUI", root, {860, 130}, {0, 0});
    // The tip takes no touches, so whatever lies under it stays usable while it shows.
    AddImage(tip, "rounded_square", Color(0, 0, 0, 0)).raycastTarget = false;
    GameObject& tipLabel = scene.CreateUIObject("Text", &tip);
    tipLabel.rectTransform()->Stretch();
    engine::Text& tipText = AddText(tipLabel, 46, true);
    // The label needs its own clear colour, since the alpha of the tip's image is set separately.
    tipText.color = Color(1, 1, 1, 0);
    // The tip and the loading view both start inactive, so a new overlay shows nothing.
    tip.SetActive(false);

    GameObject& load = scene.CreateUIObject("LoadUI", &root);
    load.rectTransform()->Stretch();
    AddImage(load, "white", Color(0, 0, 0, 0.6f));
    GameObject& loadLabel = Box(scene, "Text", load, {900, 120}, {0, -140});
    // The full name is needed: inside this class, plain PointOutView means the builder function,
    // not the view class.
    AddText(loadLabel, 52, true).text = Orvo::UI::PointOutView::DefaultLoadText;
    // The spinner covers -10 to 130 and the text box -200 to -80, which leaves 70 units between
    // them.
    GameObject& spinner = Box(scene, "loading", load, {140, 140}, {0, 60});
    AddImage(spinner, "ring", Color::White()).raycastTarget = false;
    load.SetActive(false);

    // Added last, once the tip and the loading view are in place under the root.
    root.AddComponent<Orvo::UI::PointOutView>();
    return root;
}

void FrameworkPrefabs::Register(engine::PrefabRegistry& prefabs) {
    const std::pair<const char*, engine::PrefabRegistry::Builder> builders[] = {
        {"ConfirmationPopupUI_BasicText", &ConfirmationBasicText},
        {"ConfirmationPopupUI_RichText", &ConfirmationRichText},
        {"ObtainItemPopupUI", &ObtainItem},
        {"FreeObtainItemPopupUI", &FreeObtainItem},
        {"PointOutView", &PointOutView},
    };
    for (const auto& [name, builder] : builders) {
        // Because a taken name is skipped, a custom template has to be registered before this call
        // to replace a default. It also makes a second call harmless.
        if (!prefabs.Has(name)) prefabs.Register(name, builder);
    }
}
