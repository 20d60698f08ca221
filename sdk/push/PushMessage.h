#pragma once
#include <string>
#include <utility>
#include <vector>

namespace sdk {

struct PushNotification {
    std::string title;
    std::string body;
    std::string channelId;
};

// A message delivered while the game runs (those that arrive in the background are shown by the system).
struct PushMessage {
    std::string from;
    PushNotification notification;
    std::string link;
    std::vector<std::pair<std::string, std::string>> data;
};

}  // namespace sdk
