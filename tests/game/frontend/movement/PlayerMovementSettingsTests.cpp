/*
 * Loads the player's movement settings by resource path, pins their tuning values and checks that
 * the total speed is Speed plus SpeedBuff.
 */
#include <gtest/gtest.h>

#include "engine/scene/Resources.h"
#include "game/GameTypes.h"
#include "game/frontend/movement/MovementSettings.h"

namespace {

using namespace Velmora;

TEST(PlayerMovementSettings, TheAssetLoadsWithItsTuningAndTotalSpeedAddsTheBuff) {
    RegisterGameTypes();
    const auto settings = Scenes::Resources::Load<Movements::PlayerMovementSettings>("DataContainers/PlayerMovementSettings");
    const Movements::MovementSettings& s = settings->MovementSettings;
    EXPECT_EQ(s.Speed, 5.0f);
    EXPECT_EQ(s.MaxVelocity, 6.0f);
    EXPECT_EQ(s.MaxForce, 20.0f);
    EXPECT_EQ(s.ForceMultiplierDefault, 0.1f);
    EXPECT_EQ(s.TorqueMultiplierDefault, 0.0f);
    EXPECT_EQ(settings->TotalSpeed(), 5.0f);

    // Works on a copy so that the loaded settings keep their zero buff; 5 + 1.5 gives 6.5.
    Movements::PlayerMovementSettings buffed = *settings;
    buffed.SpeedBuff = 1.5f;
    EXPECT_EQ(buffed.TotalSpeed(), 6.5f);
}

}  // namespace
