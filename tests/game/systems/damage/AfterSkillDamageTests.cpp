/*
 * Checks how the remains of skill hits and effects become announcements. A test creates reporter
 * entities that are already marked; in the next frame DestroySystem strips them to their cleanup
 * components, and AfterSkillDamageSystem reads those, frees the remains and announces each one.
 * Damage goes out as PlayerParticleDamageTriggerEvent and other effects as
 * SkillParticleTriggerEvent, while the system's own OnSkillEffect delegate hears both kinds. Two
 * bus recorders and the told list collect the results for comparison.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/SkillComponents.h"
#include "game/events/PlayerParticleDamageTriggerEvent.h"
#include "game/events/SkillParticleTriggerEvent.h"
#include "game/systems/damage/AfterSkillDamageSystem.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/ThunderDamageSystem.h"
#include "tests/game/systems/damage/BusRecorder.h"
#include "tests/game/systems/damage/SkillDamageWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Enums::LimbType;
using Enums::SkillParticleType;
using EventBuses::PlayerParticleDamageTriggerEvent;
using EventBuses::SkillParticleTriggerEvent;
using Systems::AfterSkillDamageModel;
using Systems::AfterSkillDamageSystem;

// The world and the helpers for players, enemies, skills and messenger templates come from
// SkillDamageWorld; this class adds the system under test and its listeners.
class AfterSkillDamage : public Tests::SkillDamageWorld, public ::testing::Test {
protected:
    void SetUp() override {
        world.Add<Systems::DestroySystem>();
        // The address is kept because OnSkillEffect belongs to this one system instance, unlike
        // the buses, which are reached by event type.
        system = &world.Add<AfterSkillDamageSystem>();
        system->OnSkillEffect.Add(Core::Delegate<void(AfterSkillDamageModel)>::FromCallable(
            [this](AfterSkillDamageModel model) { told.push_back(model); }));
    }
    // A skill hit's or effect's messenger, or a fire arrow, marked for removal this frame.
    Ecs::Entity Reporter(SkillParticleType type, int32_t level, int32_t damage, bool isDamage, float3 at) {
        // DestroyTag stays on from creation, so the entity is removed in the next frame. The two
        // cleanup components added below outlive that and carry the report.
        const Ecs::Entity e = Manager().CreateEntity<Ecs::LocalTransform, DestroyTag>();
        Manager().AddComponentData(e, SkillDyingDataCleanup{{}, type, level, damage, isDamage});
        Manager().AddComponentData(e, AfterDyingCleanupData{{}, at, 41});
        return e;
    }

    Tests::BusRecorder<PlayerParticleDamageTriggerEvent> damage;
    Tests::BusRecorder<SkillParticleTriggerEvent> effects;
    AfterSkillDamageSystem* system = nullptr;
    std::vector<AfterSkillDamageModel> told;
};

// Calls the static mapping directly, with no frame. Four of the eight inputs have no damage
// effect, among them 200, which stands for a value outside the named kinds: the mapping must
// answer NONE for it as well.
TEST_F(AfterSkillDamage, EachSkillKindMapsToItsDamageEffect) {
    const struct {
        SkillParticleType skill;
        LimbType limb;
    } cases[] = {{SkillParticleType::Thunder, LimbType::Thunder},   {SkillParticleType::Poison, LimbType::Poison},
                 {SkillParticleType::FireArrow, LimbType::FireArrow}, {SkillParticleType::LevelUp, LimbType::NONE},
                 {SkillParticleType::Dying, LimbType::NONE},         {SkillParticleType::Guardian, LimbType::Guardian},
                 {SkillParticleType::DyingGolem, LimbType::NONE},    {SkillParticleType(200), LimbType::NONE}};
    for (const auto& c : cases) EXPECT_EQ(AfterSkillDamageSystem::GetLimbType(c.skill), c.limb) << int(c.skill);
}

TEST_F(AfterSkillDamage, AHitBecomesADamageEffectWithItsNumberAtTheHitAndTheRemainsAreFreed) {
    const Ecs::Entity hit = Reporter(SkillParticleType::Guardian, 0, 23, true, {4, 0, -6});
    // A kind without a damage effect is still announced, with NONE as its type, and its remains
    // are freed like the others.
    const Ecs::Entity unknown = Reporter(SkillParticleType::DyingChest, 2, 5, true, {1, 2, 3});
    world.Frame();

    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(damage.Events.size(), 2u);
    const PlayerParticleDamageTriggerEvent& event = damage.Events[0];
    EXPECT_EQ(event.ParticleType, LimbType::Guardian);
    EXPECT_EQ(event.SpawnPosition, float3(4, 0, -6));
    EXPECT_EQ(event.EnemyOffset, float3(0, 1, 0));
    EXPECT_EQ(event.SpawnRotation, Math::Identity());
    // The target position is filled with the hit point even though the flag says there is no
    // target, so a handler has to go by the flag.
    EXPECT_FALSE(event.HasTargetPosition);
    EXPECT_EQ(event.TargetPosition, float3(4, 0, -6));
    EXPECT_EQ(event.Damage, 23);
    EXPECT_EQ(damage.Events[1].ParticleType, LimbType::NONE) << "a kind without a damage effect";
    EXPECT_TRUE(effects.Events.empty());
    EXPECT_FALSE(Manager().Exists(hit));
    EXPECT_FALSE(Manager().Exists(unknown));
}

TEST_F(AfterSkillDamage, APoisonDropBecomesASkillEffectFallingOntoTheGroundUnderIt) {
    // The false here is what sends the report to the effect bus; the damage bus must stay empty.
    Reporter(SkillParticleType::Poison, 3, 9, false, {2, 1.5f, -7});
    world.Frame();
    EXPECT_TRUE(damage.Events.empty());
    ASSERT_EQ(effects.Events.size(), 1u);
    // This event type is recorded as a shared object, hence the dereference.
    const SkillParticleTriggerEvent& event = *effects.Events[0];
    EXPECT_EQ(event.ParticleType, SkillParticleType::Poison);
    // The drop starts three units above the reported point, 1.5 + 3 = 4.5, and falls to height 0
    // at the same x and z.
    EXPECT_EQ(event.SpawnPosition, float3(2, 4.5f, -7));
    EXPECT_EQ(event.SpawnRotation, Math::Identity());
    EXPECT_EQ(event.TargetPosition, float3(2, 0, -7));
    EXPECT_TRUE(event.HasTargetPosition);
    EXPECT_EQ(event.Level, 3);
}

TEST_F(AfterSkillDamage, AnArrowThatHitNothingIsReportedAtTheZeroVector) {
    // Zero is passed on as an ordinary position: the report must neither be skipped nor be moved
    // elsewhere.
    Reporter(SkillParticleType::FireArrow, 1, 12, true, float3(0.0f));
    world.Frame();
    ASSERT_EQ(damage.Events.size(), 1u);
    EXPECT_EQ(damage.Events[0].ParticleType, LimbType::FireArrow);
    EXPECT_EQ(damage.Events[0].SpawnPosition, float3(0.0f));
    EXPECT_EQ(damage.Events[0].TargetPosition, float3(0.0f));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].LastPosition, float3(0.0f));
}

TEST_F(AfterSkillDamage, OnlyRemainsAreReportedOnceEachAndListenersHearEveryOne) {
    const Ecs::Entity alive = Reporter(SkillParticleType::Thunder, 1, 8, true, {1, 0, 1});
    // With the tag off the entity keeps its transform and is not remains yet, although it already
    // carries the same cleanup data as the others.
    world.SetEnabled<DestroyTag>(alive, false);
    Reporter(SkillParticleType::Thunder, 2, 8, true, {5, 0, 5});
    Reporter(SkillParticleType::Poison, 4, 3, false, {6, 0, 6});
    world.Frame();
    // The second frame would raise everything again if the remains of the first had not been
    // freed.
    world.Frame();
    EXPECT_EQ(damage.Events.size(), 1u);
    EXPECT_EQ(effects.Events.size(), 1u);
    // The delegate hears the damage report and the effect report, while each bus got only its own,
    // so 1 + 1 gives 2 here.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].SkillType, SkillParticleType::Thunder);
    EXPECT_EQ(told[0].Level, 2);
    EXPECT_EQ(told[0].Damage, 8);
    EXPECT_TRUE(told[0].IsDamage);
    EXPECT_EQ(told[0].LastPosition, float3(5, 0, 5));
    EXPECT_FALSE(told[1].IsDamage);
    EXPECT_TRUE(Manager().Exists(alive) && Manager().HasComponent<SkillDyingDataCleanup>(alive)) << "not destroyed yet";
}

// A thunder volley that picked one enemy three times, from the strike to the three damage numbers.
TEST_F(AfterSkillDamage, ThreeStrikesOnOneEnemyShowThreeDamageNumbersThere) {
    // Added in this test alone; the other tests hand-make the messengers that this system produces
    // from a strike.
    world.Add<Systems::ThunderDamageSystem>();
    Player();
    // The only enemy in the fight, so all three strikes of the volley have to pick it.
    const Ecs::Entity enemy = Enemy({3, 0, 4});
    const Ecs::Entity thunder = Skill<ThunderSkillTag>(0.05f, 20);
    Manager().AddComponentData(thunder, DyingSpawnData{{}, MessengerTemplate()});
    Manager().AddComponentData(thunder, ThunderSkillData{{}, 5.0f, 3, 2});
    world.Frame();
    world.Frame();
    // The count is taken after both frames, so the test does not fix which of them strikes and
    // which announces.
    ASSERT_EQ(damage.Events.size(), 3u);
    for (const PlayerParticleDamageTriggerEvent& event : damage.Events) {
        EXPECT_EQ(event.ParticleType, LimbType::Thunder);
        EXPECT_EQ(event.TargetPosition, float3(3, 0, 4));
        EXPECT_EQ(event.Damage, 20);
    }
    // Counted on the enemy as well as on the bus, so the damage dealt and the numbers shown have
    // to agree.
    EXPECT_EQ(Hits(enemy).size(), 3u);
    EXPECT_TRUE(Manager()
                    .CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<SkillDyingDataCleanup>())
                    .ToEntityArray()
                    .empty())
        << "no remains left behind";
}

// Handlers run after the remains are freed: one may change the world's structure, and one that
// throws ends that update's announcements without any remains being announced again later.
TEST_F(AfterSkillDamage, HandlersMayChangeTheWorldAndAThrowingOneAnnouncesNothingTwice) {
    // This recorder listens beside the fixture's own, so both hear each event. Its action creates
    // one entity and creates and destroys another, which would upset a system still walking over
    // its entities while announcing.
    Tests::BusRecorder<PlayerParticleDamageTriggerEvent> builder([this](const PlayerParticleDamageTriggerEvent&) {
        Manager().CreateEntity<Ecs::LocalTransform>();
        Manager().DestroyEntity(Manager().CreateEntity<DestroyTag>());
    });
    for (int i = 0; i < 3; ++i) Reporter(SkillParticleType::Guardian, 0, i, true, {float(i), 0, 0});
    world.Frame();
    EXPECT_EQ(damage.Events.size(), 3u);

    // The recorder stores the event first and then runs this action, so the throw comes out of the
    // raise itself.
    Tests::BusRecorder<SkillParticleTriggerEvent> thrower(
        [](const std::shared_ptr<SkillParticleTriggerEvent>&) { throw std::runtime_error("effect failed"); });
    Reporter(SkillParticleType::Poison, 1, 1, false, {1, 0, 1});
    Reporter(SkillParticleType::Poison, 1, 1, false, {2, 0, 2});
    world.FrameAllowingErrors();
    EXPECT_NE(world.TakeErrors().find("effect failed"), std::string::npos);
    // If the second drop's remains had been left behind by the throw, this frame would announce
    // them late.
    world.Frame();
    // Three guardian hits and the first poison drop make 4. The first drop is told even though its
    // effect handler throws.
    EXPECT_EQ(told.size(), 4u) << "the second drop's announcement went with the throw";
    EXPECT_TRUE(Manager()
                    .CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<SkillDyingDataCleanup>())
                    .ToEntityArray()
                    .empty());
}

}  // namespace
