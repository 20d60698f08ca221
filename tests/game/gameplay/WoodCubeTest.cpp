/*
 * Drives a pooled cube through its jump in a headless scene: the random kick, the timed end and a
 * jump interrupted by hiding the parent. The idle count of the pool, which starts at three, tells
 * whether a cube has come home.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../GameTestFixture.h"
#include "gameplay/BoardPrefabs.h"
#include "gameplay/CubePool.h"
#include "gameplay/WoodCube.h"

namespace {

class WoodCubeTest : public GameTestFixture {
protected:
    WoodCubeTest() {
        parent = &Scene().CreateUIObject("EffectRoot");
        // Factory and parent are set before Prewarm, which builds the cubes from them.
        pool._factory = std::make_shared<CubeFactory>(&BoardPrefabs::WoodCube);
        pool._parent = parent;
        pool.Prewarm(3);
    }
    // Takes a cube and jumps it, returning it to the pool at the end as the board does.
    WoodCube& Jump() {
        WoodCube& cube = pool.Get();
        // The handler holds a handle, not the reference, so a cube destroyed before its jump ends
        // is skipped instead of being released through a dangling reference.
        const engine::Handle<WoodCube> handle(&cube);
        cube.OnJumpOutEnd.Add([this, handle] {
            if (WoodCube* c = handle.Get()) pool.Release(*c);
        });
        cube.JumpOut();
        return cube;
    }
    engine::GameObject* parent = nullptr;
    CubePool pool;
};

}  // namespace

TEST_F(WoodCubeTest, AJumpStartsStillAndUprightThenKicksWithinItsRanges) {
    for (const uint32_t seed : {1u, 7u, 99u, 12345u}) {
        SCOPED_TRACE(seed);
        WoodCube& cube = pool.Get();
        cube.SetRandom(std::make_shared<engine::Random>(seed));
        CubeBody& body = *cube.Body();
        // Values far outside the expected ranges, and a tilt, stand for leftovers of an earlier
        // jump; if JumpOut failed to overwrite them, the checks below would fail.
        body.velocity = {50, 50, 50};
        body.angularVelocity = {9, 9, 9};
        cube.transform().SetLocalRotationZ(45);
        cube.JumpOut();
        EXPECT_FLOAT_EQ(cube.transform().LocalRotationZ(), 0);
        EXPECT_GE(body.velocity.x, -3);
        EXPECT_LE(body.velocity.x, 3);
        EXPECT_GE(body.velocity.y, 8);
        EXPECT_LE(body.velocity.y, 12);
        EXPECT_GE(body.velocity.z, -3);
        EXPECT_LE(body.velocity.z, 0);
        for (const float spin : {body.angularVelocity.x, body.angularVelocity.y, body.angularVelocity.z}) {
            EXPECT_GE(spin, -3);
            EXPECT_LE(spin, 3);
        }
        // This cube was taken without Jump(), so no handler returns it.
        pool.Release(cube);
    }
}

TEST_F(WoodCubeTest, TheEndOfAJumpComesOnceAfterFiveSecondsAndDropsItsHandlers) {
    WoodCube& cube = Jump();
    int ends = 0;
    cube.OnJumpOutEnd.Add([&] { ++ends; });
    const float startY = cube.transform().LocalPosition().y;
    Engine().Advance(0.5);
    EXPECT_GT(cube.transform().LocalPosition().y, startY);  // on its way up
    // Brings the clock to 4.95 seconds, just short of the end; the next 0.1 carries it to 5.05.
    Engine().Advance(4.45);
    EXPECT_EQ(ends, 0);
    Engine().Advance(0.1);
    EXPECT_EQ(ends, 1);
    // A cube is reused, so a handler left behind would run again at the end of its next jump.
    EXPECT_EQ(cube.OnJumpOutEnd.Count(), 0);
    EXPECT_EQ(pool.IdleCount(), 3);
}

TEST_F(WoodCubeTest, AJumpCutShortByAHiddenParentEndsWhenShownAgain) {
    WoodCube& cube = Jump();
    Engine().Advance(1);
    parent->SetActive(false);
    Engine().Advance(10);  // hidden: nothing runs
    EXPECT_EQ(pool.IdleCount(), 2);
    parent->SetActive(true);
    // The cube has run for about 1.05 seconds by now, far less than five, so being shown again is
    // what ends the jump, not the timer.
    Engine().Advance(0.05);
    EXPECT_EQ(pool.IdleCount(), 3);  // home at once, not frozen in mid-air
    EXPECT_FALSE(cube.gameObject().activeSelf());
}
