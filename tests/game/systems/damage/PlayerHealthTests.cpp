/*
 * Covers the player's health at both ends of its path: the starting value summed from the limbs,
 * and the notice sent out when it changes. Limb values are added to a sum that is written to the
 * player after it has been closed, and the sender compares the current health with the last value
 * it sent. Some tests add the damage, health check and destroy systems as well, to see that a
 * value takes effect within the same frame. The last test checks the systems' places in the game's
 * frame order.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/systems/damage/ApplyDamageSystem.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/FirstTimeSetPlayerHealthDataSystem.h"
#include "game/systems/damage/PlayerHealthCheckSystem.h"
#include "game/systems/damage/PlayerHealthDataSenderSystem.h"
#include "tests/game/systems/SystemTestWorld.h"
#include "tests/support/GameFrameOrder.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Systems::FirstTimeSetPlayerHealthDataSystem;
using Systems::PlayerHealthDataSenderSystem;
using Sent = std::vector<std::pair<float, float>>;

// A playing player as baked: health from its authoring, DestroyTag on until the health check.
class PlayerHealth : public ::testing::Test {
protected:
    Ecs::Entity Player(float health = 50.0f) {
        const Ecs::Entity e =
            world.Manager().CreateEntity<PlayerTag, HealthData, TakeDamageBuffer, DestroyTag, PlayStateTag, PauseStateTag>();
        world.Manager().SetComponentData(e, HealthData{{}, health, health});
        world.SetEnabled<PauseStateTag>(e, false);
        return e;
    }
    HealthData Health(Ecs::Entity player) { return world.Get<HealthData>(player); }
    void SetHealth(Ecs::Entity player, float max, float current) {
        world.Manager().SetComponentData(player, HealthData{{}, max, current});
    }
    // Damage is queued in the buffer, not taken from the health; it needs ApplyDamageSystem in the
    // world to have an effect.
    void Hit(Ecs::Entity player, float damage) { world.Manager().GetBuffer<TakeDamageBuffer>(player).Add(TakeDamageBuffer{{}, damage}); }
    // Records every (current, maximum) the sender calls out with.
    void Listen(PlayerHealthDataSenderSystem& sender) {
        sender.OnPlayerOnHealthChanged.Add(
            Core::Delegate<void(float, float)>::FromCallable([this](float current, float max) { sent.emplace_back(current, max); }));
    }

    Tests::SystemTestWorld world;
    Sent sent;
};

// The limbs add up to 100 + 150 + 50 = 300, which replaces the baked 50 in both the maximum and
// the current health.
TEST_F(PlayerHealth, StartsAtTheSumOfItsLimbsOnceTheSumIsClosed) {
    auto& starting = world.Add<FirstTimeSetPlayerHealthDataSystem>();
    const Ecs::Entity player = Player();
    for (const int limb : {100, 150, 50}) starting.AddData(limb);
    world.Frame();
    EXPECT_EQ(Health(player).MaxHealth, 50.0f) << "the sum waits until it is closed";

    starting.SetData();
    world.Frame();
    EXPECT_EQ(Health(player).MaxHealth, 300.0f);
    EXPECT_EQ(Health(player).CurrentHealth, 300.0f);

    // Written once: a hit taken afterwards stays, and the next sum starts from nothing.
    SetHealth(player, 300.0f, 120.0f);
    world.Frame();
    EXPECT_EQ(Health(player).CurrentHealth, 120.0f);
    // A sum that had not been cleared would give 380 here instead of 80.
    starting.AddData(80);
    starting.SetData();
    world.Frame();
    EXPECT_EQ(Health(player).MaxHealth, 80.0f);
    EXPECT_EQ(Health(player).CurrentHealth, 80.0f);
}

// The closed sum has to outlast frames without a player. The baked health of 1 differs from the
// expected 70 + 30, so the write cannot be missed.
TEST_F(PlayerHealth, ASumClosedBeforeThePlayerExistsIsWrittenInItsFirstFrame) {
    auto& starting = world.Add<FirstTimeSetPlayerHealthDataSystem>();
    starting.AddData(70);
    starting.AddData(30);
    starting.SetData();
    world.Frame();
    world.Frame();
    const Ecs::Entity player = Player(1.0f);
    world.Frame();
    EXPECT_EQ(Health(player).MaxHealth, 100.0f);
    EXPECT_EQ(Health(player).CurrentHealth, 100.0f);
}

// Kept on purpose: the lobby's fight button is what keeps a player without limbs out of a fight.
TEST_F(PlayerHealth, APlayerWithoutLimbsGoesInTheFrameItsHealthIsSet) {
    auto& starting = world.Add<FirstTimeSetPlayerHealthDataSystem>();
    world.Add<Systems::ApplyDamageSystem>();
    world.Add<Systems::PlayerHealthCheckSystem>();
    world.Add<Systems::DestroySystem>();
    const Ecs::Entity player = Player(300.0f);
    world.Frame();
    ASSERT_TRUE(world.Manager().Exists(player)) << "the baked health keeps it until the sum is written";
    // Closing a sum to which nothing was added writes a health of 0. The health check then leaves
    // DestroyTag on, and the player goes in this same frame.
    starting.SetData();
    world.Frame();
    EXPECT_FALSE(world.Manager().Exists(player));
}

TEST_F(PlayerHealth, TheSenderCallsOutEveryChangeOfTheCurrentHealthAfterDamage) {
    world.Add<Systems::ApplyDamageSystem>();
    auto& sender = world.Add<PlayerHealthDataSenderSystem>();
    Listen(sender);
    const Ecs::Entity player = Player(300.0f);

    world.Frame();
    EXPECT_EQ(sent, (Sent{{300.0f, 300.0f}})) << "the last value sent starts at 0";

    Hit(player, 40.0f);
    world.Frame();
    EXPECT_EQ(sent, (Sent{{300.0f, 300.0f}, {260.0f, 300.0f}})) << "a hit is sent in the frame it is applied";

    sent.clear();
    // Only the maximum changes here; the current health stays at the 260 that was sent last.
    SetHealth(player, 500.0f, 260.0f);
    world.Frame();
    SetHealth(player, 500.0f, 290.0f);  // a heal...
    // The hit brings 290 back down to 260 before the sender looks, so it sees no difference from
    // its last value.
    Hit(player, 30.0f);                 // ...and a hit that cancel out within the frame
    world.Frame();
    EXPECT_TRUE(sent.empty()) << "neither a new maximum alone nor a change undone in the frame is sent";

    // The new maximum of 500 goes out now, along with the next change of the current health.
    SetHealth(player, 500.0f, 10.0f);
    world.Frame();
    EXPECT_EQ(sent, (Sent{{10.0f, 500.0f}}));
}

TEST_F(PlayerHealth, TheSenderCallsNobodyWithoutAPlayerOrAfterTheyLeave) {
    auto& sender = world.Add<PlayerHealthDataSenderSystem>();
    // Kept in a variable because Remove must be given the delegate that was added; a second one
    // built from an equal lambda would be a different callable.
    const auto listener = Core::Delegate<void(float, float)>::FromCallable([this](float current, float max) { sent.emplace_back(current, max); });
    sender.OnPlayerOnHealthChanged.Add(listener);
    world.Frame();
    EXPECT_TRUE(sent.empty());

    const Ecs::Entity player = Player(20.0f);
    world.Frame();
    sender.OnPlayerOnHealthChanged.Remove(listener);
    // The drop from 20 to 5 would be sent if the listener were still attached, so the single entry
    // shows that the removal worked.
    SetHealth(player, 20.0f, 5.0f);
    world.Frame();
    EXPECT_EQ(sent, (Sent{{20.0f, 20.0f}}));
}

// Looks at where the systems are placed in the frame instead of running them on a player.
class PlayerHealthFrameOrder : public Tests::GameFrameOrder {};

// The starting health must be in place before the first damage of a frame, and the sender must
// see the damage of its own frame.
TEST_F(PlayerHealthFrameOrder, StartingHealthIsWrittenFirstAndChangesAreSentAfterDamage) {
    // The initialization group runs ahead of the groups that update the game, which puts the
    // starting health in place in time.
    EXPECT_EQ(GroupOf<FirstTimeSetPlayerHealthDataSystem>(), std::type_index(typeid(Ecs::InitializationSystemGroup)));
    ExpectBefore<Systems::ApplyDamageSystem, PlayerHealthDataSenderSystem>();
}

}  // namespace
