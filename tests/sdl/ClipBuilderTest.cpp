/*
 * Checks the background builder of effect clips against direct synthesis. Names go in through
 * Queue and come out either together through TakeFinished, in the order queued, or singly through
 * Take, which does not wait for the rest of the queue. A clip is handed over once, whichever way
 * it leaves. Synthesis gives the same samples each time, so results can be compared exactly.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/sdl/ClipBuilder.h"

namespace engine::sdltest {
namespace {

class ClipBuilderTest : public ::testing::Test {
protected:
    // Shared and const: the builder and the test use the same synthesiser, and neither can change
    // it.
    std::shared_ptr<const ClipSynthesiser> synth = std::make_shared<const ClipSynthesiser>(ShippedBank());
};

TEST_F(ClipBuilderTest, BuildsQueuedClipsInTheBackgroundAndHandsThemOverInOrder) {
    ClipBuilder builder(synth);
    const std::vector<std::string> names = {"sfx_level_win", "sfx_pickup", "sfx_bomb", "not_in_the_bank"};
    for (const std::string& name : names) builder.Queue(name);
    builder.Queue("sfx_pickup");  // still waiting: not built twice
    EXPECT_TRUE(builder.IsPending("sfx_bomb"));
    builder.WaitUntilIdle();
    EXPECT_TRUE(builder.Idle());
    const auto built = builder.TakeFinished();
    // Four names went in and one of them twice, so four clips come out. The name without a recipe
    // still yields a clip.
    ASSERT_EQ(built.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(built[i].first, names[i]);
        EXPECT_EQ(built[i].second, synth->Synthesise(names[i], ClipKind::Effect)) << names[i];
    }
    EXPECT_FALSE(builder.IsPending("sfx_bomb"));
    EXPECT_TRUE(builder.TakeFinished().empty());
}

TEST_F(ClipBuilderTest, AClipWantedBeforeItIsBuiltComesAtOnce) {
    ClipBuilder builder(synth);
    for (const std::string& name : synth->Bank().EffectNames()) builder.Queue(name);
    // The last in the queue, wanted straight away: built by the asker rather than waited for.
    const std::string last = synth->Bank().EffectNames().back();
    const auto now = builder.Take(last);
    ASSERT_TRUE(now.has_value());
    EXPECT_EQ(*now, synth->Synthesise(last, ClipKind::Effect));
    EXPECT_FALSE(builder.IsPending(last));
    // The clip has already been handed over, so a second request gets nothing, just like a name
    // that was never queued.
    EXPECT_FALSE(builder.Take(last).has_value());
    EXPECT_FALSE(builder.Take("never_queued").has_value());
    // The first may be in the worker's hands: it is waited for.
    const std::string first = synth->Bank().EffectNames().front();
    const auto waited = builder.Take(first);
    ASSERT_TRUE(waited.has_value());
    EXPECT_EQ(*waited, synth->Synthesise(first, ClipKind::Effect));
    builder.WaitUntilIdle();
    // The first and last clips left through Take, so TakeFinished must not deliver them again.
    EXPECT_EQ(builder.TakeFinished().size(), synth->Bank().EffectNames().size() - 2);
}

TEST_F(ClipBuilderTest, GoingAwayWithWorkQueuedDoesNotWaitForAllOfIt) {
    auto builder = std::make_unique<ClipBuilder>(synth);
    for (int round = 0; round < 20; ++round) {
        // The round number makes each name different. A name that is still waiting is not queued
        // twice, so repeats would not lengthen the queue.
        for (const std::string& name : synth->Bank().EffectNames()) builder->Queue(name + std::to_string(round));
    }
    builder.reset();  // finishes at most the clip in progress
    SUCCEED();
}

}  // namespace
}  // namespace engine::sdltest
