#pragma once
// How a stand-in answers its caller: never inside the call, always on the main thread at the start of a
// later frame, as an outside service's callbacks are brought there. Answers still queued when the owner is
// destroyed (or after CancelAll) are dropped, so a callback never reaches a service that has gone.
//
// The answers go to the engine whose frame is running when they are posted (engine::Engine::Current()).
#include <functional>
#include <memory>

namespace sdk {

class AnswerQueue {
public:
    AnswerQueue();
    AnswerQueue(const AnswerQueue&) = delete;
    AnswerQueue& operator=(const AnswerQueue&) = delete;
    ~AnswerQueue();

    // Delivered at the start of the next frame.
    void Post(std::function<void()> answer);
    // Delivered once `seconds` of unscaled engine time have passed.
    void PostAfter(double seconds, std::function<void()> answer);
    // Drops every answer posted so far.
    void CancelAll();

private:
    std::function<void()> Guard(std::function<void()> answer) const;

    // Holds the generation; answers keep a weak reference and compare generations.
    std::shared_ptr<unsigned> _generation;
};

}  // namespace sdk
