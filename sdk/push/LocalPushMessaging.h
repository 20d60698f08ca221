#pragma once
// Push messages without a server: the registration token is made up once per installation and kept in the
// data folder ("push_token"), permission is granted unless scripted otherwise, and tests (or a developer
// tool) deliver messages with Deliver. The token is raised on TokenReceived with the first token answer.
#include <filesystem>

#include "sdk/common/AnswerQueue.h"
#include "sdk/common/CallRecorder.h"
#include "sdk/push/IPushMessaging.h"

namespace sdk {

class LocalPushMessaging final : public IPushMessaging {
public:
    static constexpr const char* kTokenFileName = "push_token";

    explicit LocalPushMessaging(std::filesystem::path dataFolder);

    void SetPermissionGranted(bool granted) { _permissionGranted = granted; }
    // Raises MessageReceived in the next frame.
    void Deliver(PushMessage message);
    const CallRecorder& Recorded() const { return _calls; }

    engine::Event<const PushMessage&>& MessageReceived() override { return _messageReceived; }
    engine::Event<const std::string&>& TokenReceived() override { return _tokenReceived; }
    void GetTokenAsync(std::function<void(const TaskResult&, const std::string& token)> onDone) override;
    void RequestPermissionAsync(std::function<void(const TaskResult&)> onDone) override;

    // The installation's token, created on first use.
    const std::string& Token();

private:
    std::filesystem::path _tokenFile;
    std::string _token;
    bool _permissionGranted = true;
    bool _tokenAnnounced = false;
    CallRecorder _calls;
    AnswerQueue _answers;
    engine::Event<const PushMessage&> _messageReceived;
    engine::Event<const std::string&> _tokenReceived;
};

}  // namespace sdk
