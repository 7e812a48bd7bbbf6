/*
 * Covers the two particle events from construction to delivery. The first tests build events
 * directly and compare the fields with the constructor's arguments. The last raises one event of
 * each type on its bus and looks at what a listener bound to both has recorded. The damage event
 * reaches its handler as a copy, while the skill event arrives as a shared pointer to the very
 * object that was raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/EventBinding.h"
#include "game/core/EventBus.h"
#include "game/events/PlayerParticleDamageTriggerEvent.h"
#include "game/events/SkillParticleTriggerEvent.h"

namespace {

using namespace Velmora;
using namespace Velmora::EventBuses;
using Enums::LimbType;
using Enums::SkillParticleType;

// Together the two checks fix how each event is passed, which the handler signatures in
// ParticleListener depend on.
static_assert(!std::is_base_of_v<Abstracts::EventBuses::IReferenceEvent, PlayerParticleDamageTriggerEvent>,
              "the damage event travels by copy");
static_assert(std::is_same_v<Abstracts::EventBuses::EventArg<SkillParticleTriggerEvent>,
                             std::shared_ptr<SkillParticleTriggerEvent>>,
              "the skill event travels as one shared object");

TEST(ParticleEvents, TheDamageEventKeepsItsSevenValuesAsGiven) {
    // Three vectors of the same type side by side: distinct values catch any two swapped.
    const quaternion rotation(0.5f, 0.5f, -0.5f, 0.5f);
    // The negative damage shows that the constructor stores the number without clamping it or
    // dropping its sign.
    const PlayerParticleDamageTriggerEvent event(LimbType::RangeStart, float3(1, 2, 3), float3(0, 1.5f, 0), rotation,
                                                 true, float3(7, 8, 9), -12);
    EXPECT_EQ(event.ParticleType, LimbType::RangeStart);
    EXPECT_EQ(event.SpawnPosition, float3(1, 2, 3));
    EXPECT_EQ(event.EnemyOffset, float3(0, 1.5f, 0));
    EXPECT_EQ(event.SpawnRotation, rotation);
    EXPECT_TRUE(event.HasTargetPosition);
    EXPECT_EQ(event.TargetPosition, float3(7, 8, 9));
    EXPECT_EQ(event.Damage, -12);

    // A target position is passed here too, so the flag is shown to follow its own argument and
    // not the vector's value.
    const PlayerParticleDamageTriggerEvent untargeted(LimbType::Melee, float3(1), float3(2), rotation, false,
                                                      float3(3), 0);
    EXPECT_FALSE(untargeted.HasTargetPosition);
}

TEST(ParticleEvents, TheSkillEventAlwaysHasATargetPosition) {
    const quaternion rotation(0.0f, 1.0f, 0.0f, 0.0f);
    struct Case {
        float3 spawn, target;
    };
    // The second case puts spawn and target at the origin: a zero vector must still count as a
    // target and not as a missing one.
    for (const Case& c : {Case{float3(4, 5, 6), float3(-1, 0, 2)}, Case{float3(0), float3(0)}}) {
        const SkillParticleTriggerEvent event(SkillParticleType::DyingGolem, c.spawn, rotation, c.target, 3);
        EXPECT_EQ(event.ParticleType, SkillParticleType::DyingGolem);
        EXPECT_EQ(event.SpawnPosition, c.spawn);
        EXPECT_EQ(event.SpawnRotation, rotation);
        EXPECT_EQ(event.TargetPosition, c.target);
        EXPECT_TRUE(event.HasTargetPosition);
        EXPECT_EQ(event.Level, 3);
    }
}

// Records what its bindings receive and deregisters them however the test ends.
struct ParticleListener {
    // The handlers are bound to this object's address, so a listener must stay where it was built
    // while it is registered. Both handlers are added before the bindings go on their buses.
    ParticleListener() {
        using DamageHandler = EventBinding<PlayerParticleDamageTriggerEvent>::WithArgsHandler;
        using SkillHandler = EventBinding<SkillParticleTriggerEvent>::WithArgsHandler;
        damage.Add(DamageHandler::From<&ParticleListener::OnDamage>(this));
        skill.Add(SkillHandler::From<&ParticleListener::OnSkill>(this));
        EventBus<PlayerParticleDamageTriggerEvent>::Register(damage);
        EventBus<SkillParticleTriggerEvent>::Register(skill);
    }
    // The buses are reached through their types and outlive a test. A binding left on one would
    // later call into a listener that no longer exists.
    ~ParticleListener() {
        EventBus<PlayerParticleDamageTriggerEvent>::Deregister(damage);
        EventBus<SkillParticleTriggerEvent>::Deregister(skill);
    }
    void OnDamage(PlayerParticleDamageTriggerEvent event) { damages.push_back(event.Damage); }
    // Keeping the pointer keeps the event alive after Raise returns, so a test can still look at
    // it.
    void OnSkill(std::shared_ptr<SkillParticleTriggerEvent> event) { skills.push_back(event); }

    EventBinding<PlayerParticleDamageTriggerEvent> damage;
    EventBinding<SkillParticleTriggerEvent> skill;
    std::vector<int32_t> damages;
    std::vector<std::shared_ptr<SkillParticleTriggerEvent>> skills;
};

TEST(ParticleEvents, EachEventReachesOnlyTheBindingsOfItsOwnType) {
    ParticleListener listener;
    EventBus<PlayerParticleDamageTriggerEvent>::Raise(
        PlayerParticleDamageTriggerEvent(LimbType::Poison, float3(0), float3(0), Math::Identity(), true, float3(1),
                                         40));
    EXPECT_EQ(listener.damages, std::vector<int32_t>{40});
    EXPECT_TRUE(listener.skills.empty());

    const auto levelUp =
        std::make_shared<SkillParticleTriggerEvent>(SkillParticleType::LevelUp, float3(0), Math::Identity(),
                                                    float3(1), 2);
    EventBus<SkillParticleTriggerEvent>::Raise(levelUp);
    // Still one entry: raising the skill event did not reach the damage handler.
    EXPECT_EQ(listener.damages.size(), 1u);
    ASSERT_EQ(listener.skills.size(), 1u);
    // Shared pointers compare by address, so this proves that the same object arrived and not an
    // equal copy.
    EXPECT_EQ(listener.skills[0], levelUp);
}

}  // namespace
