#pragma once
// The scene's notifier: each message becomes a new card, copied from the template under the container.
// A card stays for the message's length in UTF-16 units divided by 30, rounded up to whole seconds and at
// least 1 s; the duration argument is not used. An empty message shows nothing. Cards do not know of each
// other and overlap when several come at once.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/PrefabRegistry.h"
#include "foundation/INotifier.h"
#include "foundation/NotificationUI_Base.h"

class NotifierBehavior : public engine::Behaviour, public INotifier {
public:
    // Builds one card; its root carries a NotificationUI_Base.
    engine::PrefabRegistry::Builder _notificationUITemplate;
    engine::Handle<engine::GameObject> _notificationUIsContainer;

    void Notify(const std::string& message, float duration) override;

    static float ShowTimeFor(std::string_view message);
    // The length as the platform's strings count it: code points beyond the basic plane take two units.
    static int Utf16Length(std::string_view utf8);
};
