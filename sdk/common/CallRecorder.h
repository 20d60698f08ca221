#pragma once
// What a stand-in was asked to do, in order, so tests (and a curious developer) can see the game's calls.
// Secrets handed to a service (keys, app tokens) are never recorded, only the fact that they were set.
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

struct SdkCall {
    std::string name;
    std::vector<std::string> args;
    bool operator==(const SdkCall&) const = default;
};

class CallRecorder {
public:
    void Record(std::string name, std::vector<std::string> args = {});

    const std::vector<SdkCall>& Calls() const { return _calls; }
    // The names alone, in order.
    std::vector<std::string> Names() const;
    int Count(std::string_view name) const;
    // The latest call of that name, or null.
    const SdkCall* Last(std::string_view name) const;
    void Clear() { _calls.clear(); }

private:
    std::vector<SdkCall> _calls;
};

}  // namespace sdk
