/*
 * Checks that the vibration setting is stored and that it gates the pulses the haptic manager
 * sends to the pad. Each test builds a HapticWorld, plays through the manager and reads the
 * recorded pulse lengths.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/fx/Haptics.h"
#include "engine/scene/SceneRuntime.h"
#include "game/GameTypes.h"
#include "game/frontend/feedback/HapticManager.h"
#include "tests/support/TempPreferences.h"

namespace Velmora::Tests {
namespace {

using Feedback::HapticManager;
using Feedback::HapticType;

// Member order matters: the pad's callback writes to pulses, so pulses is built before the pad and
// destroyed after it. The manager pointer is borrowed from the object created in the runtime.
struct HapticWorld {
    TempPreferences preferences;
    std::vector<uint32_t> pulses;  // lengths in milliseconds, one per pulse sent to the pad
    Fx::Haptics pad{[this](float, uint32_t milliseconds) {
        pulses.push_back(milliseconds);
        return true;
    }};
    Scenes::SceneRuntime runtime;
    HapticManager* manager = nullptr;

    HapticWorld() {
        RegisterGameTypes();
        Scenes::Scene& scene = runtime.CreateScene("Game");
        manager = &runtime.CreateObject(scene, "HapticManager").AddComponent<HapticManager>();
    }
    void PlayAndRun(HapticType type) {
        manager->HapticPlay(type);
        Scenes::SceneTime time;
        // One unscaled second in a single update is long enough for the patterns tested here to
        // send their pulse.
        time.UnscaledDeltaTime = 1.0f;
        pad.Update(time);
    }
};

TEST(HapticManagerTest, VibrationIsOnUntilSwitchedOffAndStoredInverted) {
    HapticWorld world;
    EXPECT_TRUE(HapticManager::IsHapticEnabled());
    world.manager->SetOnVibration(false);
    EXPECT_FALSE(HapticManager::IsHapticEnabled());
    // The key holds 1 for off and 0 for on; the -1 default tells a missing key from a stored 0.
    EXPECT_EQ(world.preferences.Store().GetInt(HapticManager::VibrationOnKey, -1), 1);
    world.manager->SetOnVibration(true);
    EXPECT_EQ(world.preferences.Store().GetInt(HapticManager::VibrationOnKey, -1), 0);
}

TEST(HapticManagerTest, EachTypePlaysItsPatternOnlyWhileVibrationIsOn) {
    struct Case {
        HapticType type;
        std::vector<uint32_t> pulses;
    };
    const std::vector<Case> cases = {
        {HapticType::NONE, {}},
        {HapticType::VibratePeek, {100}},
        {HapticType::VibratePop, {50}},
    };
    for (const Case& test : cases) {
        HapticWorld world;
        world.PlayAndRun(test.type);
        EXPECT_EQ(world.pulses, test.pulses) << int(test.type);

        // Without this the pulses of the first play would still be there and fail the check below.
        world.pulses.clear();
        HapticManager::SetIsHapticEnabled(false);
        world.PlayAndRun(test.type);
        EXPECT_TRUE(world.pulses.empty()) << int(test.type);
    }
}

}  // namespace
}  // namespace Velmora::Tests
