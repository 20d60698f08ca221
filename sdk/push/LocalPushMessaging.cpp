/*
 * Plays the push service locally: messages, tokens and permission answers go through the answer
 * queue, so callers and handlers hear back later and not inside their own call. The token is read
 * or made on first need and then kept in memory.
 */
#include "sdk/push/LocalPushMessaging.h"

#include <random>

#include "engine/storage/FileIO.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

namespace sdk {

LocalPushMessaging::LocalPushMessaging(std::filesystem::path dataFolder)
    : _tokenFile(std::move(dataFolder) / kTokenFileName) {}

const std::string& LocalPushMessaging::Token() {
    if (!_token.empty()) return _token;
    if (engine::FileExists(_tokenFile)) {
        const engine::Result<std::string> stored = engine::ReadTextFile(_tokenFile);
        // Only the length is checked. A stored text of 31 or 33 characters, a trailing newline
        // included, is ignored and replaced by a new token below.
        if (stored.ok() && stored.value().size() == 32) _token = stored.value();
    }
    if (_token.empty()) {
        // Only a stand-in for a device registration; it needs to be unique, not reproducible.
        engine::Random random(std::random_device{}());
        _token = random.NewId();
        if (const engine::Result<void> written = engine::WriteFileAtomic(_tokenFile, _token); !written.ok()) {
            // The new token still serves this object, but a later run will not find it.
            engine::Log::Warning("sdk: the push token could not be kept: {}", written.error());
        }
    }
    return _token;
}

void LocalPushMessaging::Deliver(PushMessage message) {
    _answers.Post([this, message = std::move(message)] { _messageReceived.Invoke(message); });
}

void LocalPushMessaging::GetTokenAsync(
    std::function<void(const TaskResult&, const std::string& token)> onDone) {
    _calls.Record("GetTokenAsync");
    _answers.Post([this, onDone = std::move(onDone)] {
        const std::string token = Token();
        if (!_tokenAnnounced) {
            // Set before the event is raised, so a handler that asks for the token again does not
            // cause a second announcement. Handlers hear the token before onDone does.
            _tokenAnnounced = true;
            _tokenReceived.Invoke(token);
        }
        if (onDone) onDone(TaskResult::Completed(), token);
    });
}

void LocalPushMessaging::RequestPermissionAsync(std::function<void(const TaskResult&)> onDone) {
    _calls.Record("RequestPermissionAsync");
    // The permission is captured at the request, so changing it afterwards does not alter a
    // waiting answer.
    _answers.Post([granted = _permissionGranted, onDone = std::move(onDone)] {
        if (onDone) onDone(granted ? TaskResult::Completed() : TaskResult::Faulted("PermissionDenied"));
    });
}

}  // namespace sdk
