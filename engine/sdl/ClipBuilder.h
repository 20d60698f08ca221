#pragma once
// Synthesises effects on a worker thread, in the order they were asked for, so the first frames never wait
// for them. A clip wanted before the worker got to it is built at once on the asking thread; one the worker
// is building is waited for (a few milliseconds at most). Built samples are handed over and not kept.
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/sdl/ClipSynthesiser.h"

namespace engine {

class ClipBuilder {
public:
    explicit ClipBuilder(std::shared_ptr<const ClipSynthesiser> synthesiser);
    ClipBuilder(const ClipBuilder&) = delete;
    ClipBuilder& operator=(const ClipBuilder&) = delete;
    // Finishes the clip in progress, drops the rest.
    ~ClipBuilder();

    void Queue(std::string name);
    bool IsPending(std::string_view name) const;
    bool Idle() const;
    // The clips finished since the last call, in the order they were queued.
    std::vector<std::pair<std::string, std::vector<int16_t>>> TakeFinished();
    // The clip now (see above); nothing when it was never queued or was already taken.
    std::optional<std::vector<int16_t>> Take(std::string_view name);
    // Blocks until every queued clip is built (tests and measurements).
    void WaitUntilIdle() const;

private:
    enum class State { Queued, Building, Done };
    struct Job {
        std::string name;
        State state = State::Queued;
        bool claimed = false;  // built by the asking thread, not by the worker
        std::vector<int16_t> samples;
    };
    void Run();

    std::shared_ptr<const ClipSynthesiser> _synthesiser;
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::list<Job> _jobs;  // a list, so the worker's job stays put while others come and go
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace engine
