/*
 * Runs a job list shared by one worker thread and the threads that ask for clips. A job goes from
 * Queued to Building to Done under _mutex, but the synthesis itself runs unlocked, so other calls
 * need not wait for it. One condition variable, _changed, announces new work, finished work,
 * removed jobs and the stop request.
 */
#include "engine/sdl/ClipBuilder.h"

#include <algorithm>

namespace engine {

// _worker is declared last, so the mutex, the list and the flag exist before Run starts using
// them.
ClipBuilder::ClipBuilder(std::shared_ptr<const ClipSynthesiser> synthesiser)
    : _synthesiser(std::move(synthesiser)), _worker([this] { Run(); }) {}

ClipBuilder::~ClipBuilder() {
    {
        // Set under the lock, so the worker cannot miss it between checking its condition and
        // going to sleep.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _worker.join();
}

void ClipBuilder::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        auto next = _jobs.end();
        _changed.wait(lock, [&] {
            next = std::find_if(_jobs.begin(), _jobs.end(), [](const Job& j) { return j.state == State::Queued; });
            return _stopping || next != _jobs.end();
        });
        // Checked before the job is taken, so stopping wins over clips still queued.
        if (_stopping) return;
        next->state = State::Building;
        const std::string name = next->name;
        lock.unlock();
        std::vector<int16_t> samples = _synthesiser->Synthesise(name, ClipKind::Effect);
        lock.lock();
        // next is still valid after the unlocked stretch: list iterators survive other insertions
        // and removals, and a job the worker is building is not erased by anyone else.
        next->samples = std::move(samples);
        next->state = State::Done;
        _changed.notify_all();
    }
}

void ClipBuilder::Queue(std::string name) {
    {
        std::lock_guard lock(_mutex);
        // Asking again for a clip that is still waiting changes nothing: it comes out the same.
        const bool waiting = std::any_of(_jobs.begin(), _jobs.end(), [&name](const Job& j) {
            return j.name == name && j.state == State::Queued;
        });
        // A job already Building or Done does not count as waiting, so one name can be in the list
        // twice.
        if (!waiting) _jobs.emplace_back().name = std::move(name);
    }
    _changed.notify_all();
}

// Also true for a clip that is finished but not yet collected.
bool ClipBuilder::IsPending(std::string_view name) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_jobs.begin(), _jobs.end(), [name](const Job& j) { return j.name == name; });
}

bool ClipBuilder::Idle() const {
    std::lock_guard lock(_mutex);
    return std::none_of(_jobs.begin(), _jobs.end(), [](const Job& j) { return j.state != State::Done; });
}

std::vector<std::pair<std::string, std::vector<int16_t>>> ClipBuilder::TakeFinished() {
    std::vector<std::pair<std::string, std::vector<int16_t>>> out;
    std::lock_guard lock(_mutex);
    for (auto it = _jobs.begin(); it != _jobs.end();) {
        if (it->state == State::Done && !it->claimed) {
            out.emplace_back(std::move(it->name), std::move(it->samples));
            it = _jobs.erase(it);
        } else {
            ++it;
        }
    }
    return out;
}

std::optional<std::vector<int16_t>> ClipBuilder::Take(std::string_view name) {
    std::unique_lock lock(_mutex);
    auto job = std::find_if(_jobs.begin(), _jobs.end(), [name](const Job& j) { return j.name == name; });
    if (job == _jobs.end()) return std::nullopt;
    std::vector<int16_t> samples;
    if (job->state == State::Queued) {
        // Marking it under the lock keeps the worker from picking the same job.
        job->state = State::Building;
        job->claimed = true;
        const std::string own = job->name;
        lock.unlock();
        samples = _synthesiser->Synthesise(own, ClipKind::Effect);
        lock.lock();
    } else {
        _changed.wait(lock, [&] { return job->state == State::Done; });
        samples = std::move(job->samples);
    }
    _jobs.erase(job);
    // A job built on this thread never becomes Done, so its removal is what lets WaitUntilIdle
    // return.
    _changed.notify_all();
    return samples;
}

void ClipBuilder::WaitUntilIdle() const {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] {
        return std::none_of(_jobs.begin(), _jobs.end(), [](const Job& j) { return j.state != State::Done; });
    });
}

}  // namespace engine
