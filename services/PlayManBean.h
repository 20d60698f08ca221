#pragma once
// The small player record the services need before anything else: the player id, the ad-removal flag, the
// number of calendar days the game was started on and today's reward-points grants. Kept by PlayManStore as
// one JSON object under a settings key, members in the declaration order below.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Orvo {

class PlayManBean {
public:
    // Both times are set to `now`, in the stored date form; the id stays empty until the store fills it.
    explicit PlayManBean(std::chrono::system_clock::time_point now);

    std::string uuid;
    std::string newTimeStr;
    std::string lastTimeStr;
    bool isNew = false;
    int loginDay = 1;
    bool isRemoveAd = false;
    int vipLevel = 0;
    int adNumDay = 0;

    const std::string& Uuid() const { return uuid; }
    void Uuid(std::string value) { uuid = std::move(value); }
    const std::string& NewTimeStr() const { return newTimeStr; }
    void NewTimeStr(std::string value) { newTimeStr = std::move(value); }
    const std::string& LastTimeStr() const { return lastTimeStr; }
    void LastTimeStr(std::string value) { lastTimeStr = std::move(value); }
    bool IsNew() const { return isNew; }
    void IsNew(bool value) { isNew = value; }
    int LoginDay() const { return loginDay; }
    void LoginDay(int value) { loginDay = value; }
    bool IsRemoveAd() const { return isRemoveAd; }
    void IsRemoveAd(bool value) { isRemoveAd = value; }
    int VipLevel() const { return vipLevel; }
    void VipLevel(int value) { vipLevel = value; }
    int AdNumDay() const { return adNumDay; }
    void AdNumDay(int value) { adNumDay = value; }

    // One compact JSON object, keys in field order.
    std::string ToJson() const;

    // A record read from stored text: a fresh record (times at `now`) with every member present in the text
    // and of the right kind taken over. Nothing when the text is not a JSON object.
    static std::optional<PlayManBean> FromJson(std::string_view text,
                                               std::chrono::system_clock::time_point now);
};

}  // namespace Orvo
