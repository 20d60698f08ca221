/*
 * Turns a message into a card: Notify builds a copy from the template, then hands it the text and
 * a show time worked out from the text's length. A missing template or card behaviour drops the
 * message with a warning.
 */
#include "foundation/NotifierBehavior.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/util/Log.h"

int NotifierBehavior::Utf16Length(std::string_view utf8) {
    int units = 0;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        size_t length = 1;
        if (lead >= 0xF0 && lead < 0xF8) {
            length = 4;
        } else if (lead >= 0xE0) {
            // Leads of 0xF8 and above land here too, but the check below rejects them and they
            // count as one byte.
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        // A broken sequence counts byte by byte, as a decoder's replacement characters would.
        bool complete = i + length <= utf8.size() && lead < 0xF8;
        for (size_t k = 1; complete && k < length; ++k) {
            complete = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
        }
        if (!complete) length = 1;
        // Only a complete four-byte sequence takes two units: F0 9F 98 80 counts 2, C3 A9 counts
        // 1, and a cut-off E2 82 counts 2, one per byte.
        units += length == 4 ? 2 : 1;
        i += length;
    }
    return units;
}

float NotifierBehavior::ShowTimeFor(std::string_view message) {
    const int units = Utf16Length(message);
    // Integer division rounded up: 30 units give 59 / 30 = 1 s, 31 give 60 / 30 = 2 s.
    return static_cast<float>(std::max(1, (units + 29) / 30));
}

void NotifierBehavior::Notify(const std::string& message, float /*duration*/) {
    if (message.empty()) return;
    if (!_notificationUITemplate) {
        engine::Log::WarningOnce("NotifierBehavior.NoTemplate",
                                 "the notifier has no card template; message dropped");
        return;
    }
    engine::GameObject& card =
        engine::Engine::Current().Instantiate(_notificationUITemplate, _notificationUIsContainer.Get());
    NotificationUI_Base* ui = card.GetComponent<NotificationUI_Base>();
    if (!ui) {
        engine::Log::WarningOnce("NotifierBehavior.NoCard",
                                 "the notifier's card template lacks a card behaviour");
        // The copy already exists under the container, so it is removed; with no behaviour to end
        // it, it would stay there.
        scene().Destroy(&card);
        return;
    }
    ui->SetMessage(message, ShowTimeFor(message));
}
