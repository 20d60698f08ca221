#include "sdk/common/CallRecorder.h"

#include <algorithm>

namespace sdk {

void CallRecorder::Record(std::string name, std::vector<std::string> args) {
    _calls.push_back({std::move(name), std::move(args)});
}

std::vector<std::string> CallRecorder::Names() const {
    std::vector<std::string> names;
    names.reserve(_calls.size());
    for (const SdkCall& call : _calls) names.push_back(call.name);
    return names;
}

int CallRecorder::Count(std::string_view name) const {
    return static_cast<int>(
        std::count_if(_calls.begin(), _calls.end(), [name](const SdkCall& c) { return c.name == name; }));
}

const SdkCall* CallRecorder::Last(std::string_view name) const {
    for (auto it = _calls.rbegin(); it != _calls.rend(); ++it) {
        if (it->name == name) return &*it;
    }
    return nullptr;
}

}  // namespace sdk
