#include "sdk/common/AnswerQueue.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/util/Log.h"
#include "sdk/common/SdkScheduler.h"

namespace sdk {

namespace {
engine::Engine* DeliveringEngine() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    assert(engine && "an outside-service stand-in answered with no engine: create an engine::Engine first");
    if (!engine) {
        engine::Log::WarningOnce("sdk.answer.no-engine",
                                 "sdk: an answer was dropped because no engine exists to deliver it");
    }
    return engine;
}
}  // namespace

AnswerQueue::AnswerQueue() : _generation(std::make_shared<unsigned>(0)) {}

AnswerQueue::~AnswerQueue() = default;

std::function<void()> AnswerQueue::Guard(std::function<void()> answer) const {
    return [weak = std::weak_ptr<unsigned>(_generation), generation = *_generation,
            answer = std::move(answer)]() {
        const std::shared_ptr<unsigned> alive = weak.lock();
        if (alive && *alive == generation && answer) answer();
    };
}

void AnswerQueue::Post(std::function<void()> answer) {
    if (engine::Engine* engine = DeliveringEngine()) engine->mainThread().Post(Guard(std::move(answer)));
}

void AnswerQueue::PostAfter(double seconds, std::function<void()> answer) {
    if (engine::Engine* engine = DeliveringEngine()) {
        engine->System<SdkScheduler>().After(seconds, Guard(std::move(answer)));
    }
}

void AnswerQueue::CancelAll() {
    ++*_generation;
}

}  // namespace sdk
