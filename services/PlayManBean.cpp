/*
 * Converts the player record to and from its stored JSON text. ToJson and FromJson must use the
 * same key names, or a member would silently fall back to its default on the next load.
 */
#include "services/PlayManBean.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/time/DateTime.h"
#include "engine/util/Json.h"

namespace Orvo {

// lastTimeStr copies newTimeStr, which relies on newTimeStr being declared first in the class.
PlayManBean::PlayManBean(std::chrono::system_clock::time_point now)
    : newTimeStr(engine::FormatDateTime(now)), lastTimeStr(newTimeStr) {}

std::string PlayManBean::ToJson() const {
    // The ordered type keeps insertion order; plain nlohmann::json would sort the keys.
    nlohmann::ordered_json out;
    out["uuid"] = uuid;
    out["newTimeStr"] = newTimeStr;
    out["lastTimeStr"] = lastTimeStr;
    out["isNew"] = isNew;
    out["loginDay"] = loginDay;
    out["isRemoveAd"] = isRemoveAd;
    out["vipLevel"] = vipLevel;
    out["adNumDay"] = adNumDay;
    return out.dump();
}

std::optional<PlayManBean> PlayManBean::FromJson(std::string_view text,
                                                 std::chrono::system_clock::time_point now) {
    const std::optional<nlohmann::json> parsed = engine::json::Parse(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    // Starting from a fresh record gives absent members usable values: loginDay 1, adNumDay 0,
    // both times at now.
    PlayManBean bean(now);
    engine::json::Read(*parsed, "uuid", bean.uuid);
    engine::json::Read(*parsed, "newTimeStr", bean.newTimeStr);
    engine::json::Read(*parsed, "lastTimeStr", bean.lastTimeStr);
    engine::json::Read(*parsed, "isNew", bean.isNew);
    // Counts are clamped into their range: a day count starts at 1, and neither may run past int's end.
    engine::json::ReadClamped(*parsed, "loginDay", bean.loginDay, 1, std::numeric_limits<int>::max());
    engine::json::Read(*parsed, "isRemoveAd", bean.isRemoveAd);
    engine::json::Read(*parsed, "vipLevel", bean.vipLevel);
    // Zero is a valid count here, so a stored -3 becomes 0.
    engine::json::ReadClamped(*parsed, "adNumDay", bean.adNumDay, 0, std::numeric_limits<int>::max());
    return bean;
}

}  // namespace Orvo
