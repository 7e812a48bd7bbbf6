/*
 * Checks that a limb attack's messenger entities turn into particle events once they are
 * destroyed. A messenger starts with DestroyTag on and its event data in cleanup components; the
 * destroy system takes the entity, and the two sending systems read what remains, raise events on
 * the bus and free the remains. A listener on the bus records the events, so the tests compare
 * both what was announced and what was left in the world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/LimbComponents.h"
#include "game/core/EventBinding.h"
#include "game/core/EventBus.h"
#include "game/events/PlayerParticleDamageTriggerEvent.h"
#include "game/systems/damage/AfterLimbDyingSendDataSystem.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/RangeAttackerStartParticleSystem.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using EventBuses::EventBinding;
using EventBuses::EventBus;
using EventBuses::PlayerParticleDamageTriggerEvent;

// Collects the particle events raised while it lives; `onEvent` runs inside each raise.
struct ParticleListener {
    // The handler holds this object's address and the bus is shared by the whole process. The
    // listener must therefore stay where it was built, and its destructor has to deregister it, or
    // later tests would call into a dead object.
    ParticleListener() {
        binding.Add(EventBinding<PlayerParticleDamageTriggerEvent>::WithArgsHandler::FromCallable(
            [this](PlayerParticleDamageTriggerEvent event) {
                events.push_back(event);
                // The event is stored first, so it is counted whatever the callback does. An empty
                // callback is skipped, since calling an empty std::function throws.
                if (onEvent) onEvent();
            }));
        EventBus<PlayerParticleDamageTriggerEvent>::Register(binding);
    }
    ~ParticleListener() { EventBus<PlayerParticleDamageTriggerEvent>::Deregister(binding); }

    EventBinding<PlayerParticleDamageTriggerEvent> binding;
    std::vector<PlayerParticleDamageTriggerEvent> events;
    std::function<void()> onEvent;
};

// All four components are zero, unlike an identity rotation, whose w is 1. The tests expect it as
// the SpawnRotation of events that carry no rotation.
const quaternion Zero(0.0f, 0.0f, 0.0f, 0.0f);

class LimbAttackParticles : public ::testing::Test {
protected:
    void SetUp() override {
        world.Add<Systems::DestroySystem>();
        world.Add<Systems::RangeAttackerStartParticleSystem>();
        world.Add<Systems::AfterLimbDyingSendDataSystem>();
    }
    Ecs::EntityManager& Manager() { return world.Manager(); }

    // A messenger copy as the attack systems leave it: DestroyTag on, the event data in cleanup
    // components.
    Ecs::Entity MuzzleMessenger(float3 shotPoint) {
        // The new entity's DestroyTag starts switched on, so the messenger goes in the next frame.
        // RangeLimbAttackerStartCleanupTag marks it as a muzzle messenger; a hit messenger carries
        // LimbAttackerCleanupData instead.
        const Ecs::Entity e = Manager().CreateEntity<DestroyTag, Ecs::LocalTransform, RangeLimbAttackerStartCleanupTag>();
        Manager().AddComponentData(e, AfterDyingCleanupData{{}, shotPoint, 0});
        return e;
    }
    Ecs::Entity HitMessenger(Enums::LimbType type, float3 at, float3 offset, int32_t damage) {
        const Ecs::Entity e = Manager().CreateEntity<DestroyTag, Ecs::LocalTransform>();
        Manager().AddComponentData(e, AfterDyingCleanupData{{}, at, damage});
        Manager().AddComponentData(e, LimbAttackerCleanupData{{}, type, offset});
        return e;
    }
    // Counts every entity that has the record, living messengers as well as remains. Zero
    // therefore means that nothing is left to free.
    int Remains() {
        return Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithPresent<AfterDyingCleanupData>()).CalculateEntityCount();
    }

    Tests::SystemTestWorld world;
};

// The shot point arrives as TargetPosition although HasTargetPosition stays false, so a listener
// cannot use that flag to tell whether the position was filled in. The second frame shows that the
// event is not repeated.
TEST_F(LimbAttackParticles, AShotsMuzzleIsAnnouncedAtTheShotPointAndItsRemainsFreed) {
    ParticleListener listener;
    MuzzleMessenger({1, 2, 3});
    world.Frame();
    ASSERT_EQ(listener.events.size(), 1u);
    const PlayerParticleDamageTriggerEvent& event = listener.events[0];
    EXPECT_EQ(event.ParticleType, Enums::LimbType::RangeStart);
    EXPECT_EQ(event.TargetPosition, float3(1, 2, 3));
    EXPECT_EQ(event.Damage, 0);
    EXPECT_FALSE(event.HasTargetPosition);
    EXPECT_EQ(event.SpawnPosition, float3(0.0f));
    EXPECT_EQ(event.EnemyOffset, float3(0.0f));
    EXPECT_EQ(event.SpawnRotation, Zero);
    EXPECT_EQ(Remains(), 0);
    world.Frame();
    EXPECT_EQ(listener.events.size(), 1u);
}

// Events must come out in the order the messengers were created. The mix of Melee, Range, Melee
// would reveal hits being grouped by type.
TEST_F(LimbAttackParticles, EveryHitIsAnnouncedWithItsTypeDamageAndOffsetInOrder) {
    ParticleListener listener;
    HitMessenger(Enums::LimbType::Melee, {4, 0, 5}, {0, 1.5f, 0}, 12);
    HitMessenger(Enums::LimbType::Range, {-1, 0, 2}, {0, 1, 0}, 30);
    HitMessenger(Enums::LimbType::Melee, {7, 0, 7}, {0, 2, 0}, 3);
    world.Frame();
    ASSERT_EQ(listener.events.size(), 3u);
    const struct {
        Enums::LimbType type;
        float3 at, offset;
        int32_t damage;
    } expected[] = {{Enums::LimbType::Melee, {4, 0, 5}, {0, 1.5f, 0}, 12},
                    {Enums::LimbType::Range, {-1, 0, 2}, {0, 1, 0}, 30},
                    {Enums::LimbType::Melee, {7, 0, 7}, {0, 2, 0}, 3}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const PlayerParticleDamageTriggerEvent& event = listener.events[i];
        EXPECT_EQ(event.ParticleType, expected[i].type);
        EXPECT_EQ(event.TargetPosition, expected[i].at);
        EXPECT_EQ(event.EnemyOffset, expected[i].offset);
        EXPECT_EQ(event.Damage, expected[i].damage);
        EXPECT_FALSE(event.HasTargetPosition);
        EXPECT_EQ(event.SpawnPosition, float3(0.0f));
        EXPECT_EQ(event.SpawnRotation, Zero);
    }
    EXPECT_EQ(Remains(), 0);
}

// The data alone triggers nothing: with DestroyTag off both messengers survive the frame, keep
// their records and stay silent. One of each kind is used because a different system handles each.
TEST_F(LimbAttackParticles, AMessengerNotYetDestroyedIsNotAnnounced) {
    ParticleListener listener;
    const Ecs::Entity waiting = HitMessenger(Enums::LimbType::Range, {1, 0, 1}, {0, 1, 0}, 5);
    world.SetEnabled<DestroyTag>(waiting, false);
    const Ecs::Entity muzzle = MuzzleMessenger({0, 1, 0});
    world.SetEnabled<DestroyTag>(muzzle, false);
    world.Frame();
    EXPECT_TRUE(listener.events.empty());
    EXPECT_EQ(Remains(), 2);
}

// Freeing must not depend on anyone listening, or the remains would pile up in a world without a
// particle listener.
TEST_F(LimbAttackParticles, RemainsAreFreedWithNoListener) {
    MuzzleMessenger({0, 1, 0});
    HitMessenger(Enums::LimbType::Melee, {1, 0, 1}, {0, 1, 0}, 5);
    world.Frame();
    EXPECT_EQ(Remains(), 0);
}

TEST_F(LimbAttackParticles, AListenerMayChangeTheWorldWhileTheEventsGoOut) {
    ParticleListener listener;
    // Creating an entity inside a raise can move component storage, so a sending system must not
    // hold references into it while it calls out. All six events still have to arrive. The added
    // entities have no cleanup record and so do not affect the count of remains.
    listener.onEvent = [this] {
        // What a particle manager reacting to an effect might do to the world.
        Manager().CreateEntity<DestroyTag, Ecs::LocalTransform>();
    };
    for (int i = 0; i < 3; ++i) MuzzleMessenger({float(i), 1, 0});
    for (int i = 0; i < 3; ++i) HitMessenger(Enums::LimbType::Melee, {float(i), 0, 1}, {0, 1, 0}, i);
    world.Frame();
    EXPECT_EQ(listener.events.size(), 6u);
    EXPECT_EQ(Remains(), 0);
}

}  // namespace
