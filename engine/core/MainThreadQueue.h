#pragma once
// Actions posted from any thread (outside-service answers) and run on the main thread at the start of a frame.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void Post(std::function<void()> action) {
        std::lock_guard lock(_mutex);
        _pending.push_back(std::move(action));
    }
    // Runs what was queued before the call; actions posted meanwhile wait for the next frame.
    void Drain() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(_mutex);
            batch.swap(_pending);
        }
        for (auto& a : batch) {
            if (a) a();
        }
    }
    size_t PendingCount() const {
        std::lock_guard lock(_mutex);
        return _pending.size();
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
};

}  // namespace engine
