#pragma once
// The cloud suite's dependency check, answering Available (or the scripted status) a frame later.
#include "sdk/analytics/ICloudApp.h"
#include "sdk/common/AnswerQueue.h"
#include "sdk/common/CallRecorder.h"

namespace sdk {

class LocalCloudApp final : public ICloudApp {
public:
    void SetStatus(DependencyStatus status) { _status = status; }
    const CallRecorder& Recorded() const { return _calls; }

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) override;

private:
    DependencyStatus _status = DependencyStatus::Available;
    CallRecorder _calls;
    AnswerQueue _answers;
};

}  // namespace sdk
