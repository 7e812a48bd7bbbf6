// The Game scene's player with its limbs, run in the game's frame order: the scene side (limb
// objects built on the limb areas from their saved records, animators) and the entity world together, as a headless
// fight runs them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/app/FrameLoop.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/World.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "game/GameSystems.h"
#include "game/GameTypes.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/LimbComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/components/SpawnerComponents.h"
#include "game/frontend/BaseAttackLimbController.h"
#include "game/frontend/MeleeAttackLimbController.h"
#include "game/frontend/RangeAttackLimbController.h"
#include "game/systems/spawning/EnemySpawnSystem.h"
#include "tests/support/FightWiring.h"
#include "tests/support/LimbAreaSeeds.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempPreferences.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Controllers::BaseAttackLimbController;

// Frames run at 30 per second, twice the 1/60 fixed step set in SetUp, so 300 frames make 10
// seconds of fight.
constexpr float Frame = 1.0f / 30.0f;
// Where the seeded limb areas build their limbs.
constexpr const char* Blade = "LimbArea_0/Blade";
constexpr const char* BackBlade = "LimbArea_1/Blade";
constexpr const char* Mortar = "LimbArea_2/Mortar";
// Long enough for every limb's hand-over.
constexpr float HandOver = BaseAttackLimbController::HandOverDelay + 0.2f;

// Loads the Game scene with three seeded limbs on the player and steps the entity world and the
// scene through one frame loop. The members are declared in dependency order: the baker and the
// loop hold on to the world and the scenes, so they come after them and are destroyed before them.
// The log comes first and so captures for the whole life of the rest.
class PlayerLimbs : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        scenes.Time().FixedDeltaTime = 1.0f / 60.0f;
        Tests::WireFight(world, baker, scenes);
        // The seeds must be in place before LoadScene, because the limb areas build their limbs
        // from the saved records as the scene starts.
        Tests::SeedLimbAreas(Tests::TwoBladesAndAMortar());
        scenes.LoadScene("Game");
        player = scenes.FindObject("Player");
        // A fatal failure here makes gtest skip the test body, so the tests can use player without
        // checking it.
        ASSERT_NE(player, nullptr);
        // The limbs are built before the scene's first update.
        loop.RunFrame(Frame);
    }

    Ecs::EntityManager& Manager() { return world.EntityManager(); }
    // The name is a path below the player, such as LimbArea_0/Blade, and must lead to an object
    // with a limb controller, since the result is a reference.
    BaseAttackLimbController& SceneLimb(const std::string& name) {
        Scenes::SceneObject* object = player->FindChild(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<BaseAttackLimbController>();
    }
    // The limb entity that shares the scene limb's id, or null.
    Ecs::Entity EntityOf(const BaseAttackLimbController& limb) {
        // Stays a default entity when no limb entity has the id, which is what callers compare
        // against Ecs::Entity{} before they read components.
        Ecs::Entity found;
        Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<AttackerLimbTag, LimbIdData>()).ForEach([&](Ecs::Entity e, const LimbIdData& id) {
            if (id.UniqueId == limb._id) found = e;
        });
        return found;
    }
    void RunFor(float seconds) {
        // Rounds to the nearest whole frame: 0.3 seconds gives 9 frames. Plain truncation could
        // lose one when the division lands just below a whole number.
        for (int frame = 0; frame < int(seconds / Frame + 0.5f); ++frame) loop.RunFrame(Frame);
    }
    // Only the enemies a test places, so that what hits them is known.
    void StopSpawning() { world.GetExistingSystemState<Systems::EnemySpawnSystem>()->Enabled = false; }
    // A crab placed as the spawner places one.
    Ecs::Entity Crab(float3 at) {
        const Ecs::Entity spawner = Manager().GetSingletonEntity<EnemySpawnerTag>();
        // A copy of the list's first row, so it stays valid whatever instantiating does to the
        // buffer's storage.
        const EnemyEntitiesBuffer entry = Manager().GetBuffer<EnemyEntitiesBuffer>(spawner)[0];
        const Ecs::Entity crab = Manager().Instantiate(entry.Enemy);
        Manager().SetComponentData(crab, Ecs::LocalTransform::FromPosition(at));
        // The place of death, experience tier and kind travel in these two components, filled from
        // the same row as the template so that they agree with it.
        Manager().AddComponentData(crab, AfterDyingCleanupData{{}, at, entry.ExpTypeIndex});
        Manager().AddComponentData(crab, EnemyTagCleanupData{{}, entry.EnemyType});
        // The crab starts neither dying, attacking nor in range; the running systems have to bring
        // it into those states.
        Manager().SetComponentEnabled<DestroyTag>(crab, false);
        Manager().SetComponentEnabled<AttackStateTag>(crab, false);
        Manager().SetComponentEnabled<InRangeTag>(crab, false);
        return crab;
    }
    std::vector<std::string> Complaints() const {
        std::vector<std::string> lines = log.Lines();
        // Relies on the log pattern putting the level at the start of each line; a pattern with
        // anything before the level would make this list come out empty.
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("warning") && !line.starts_with("error"); });
        return lines;
    }

    Tests::LogCapture log{"%l: %v"};
    Tests::TempPreferences preferences;  // the scene's sound manager reads the sound switch
    Ecs::World world;
    Scenes::SceneBaker baker{world.EntityManager()};
    Scenes::SceneRuntime scenes;
    App::FrameLoop loop{world, scenes};
    Scenes::SceneObject* player = nullptr;
};

TEST_F(PlayerLimbs, EveryLimbGetsAnEntityWithItsNumbersThatFollowsItAndThePlayerHasTheirHealth) {
    const Ecs::Entity body = Manager().GetSingletonEntity<PlayerTag>();
    Manager().SetComponentData(body, HealthData{{}, 1.0f, 1.0f});  // whatever was baked is replaced
    RunFor(HandOver);

    // The 1 set above cannot be mistaken for this sum, so a match shows that the limbs' health
    // replaced both the maximum and the current value.
    const float sum = Tests::TwoBladesAndAMortarHealth;
    EXPECT_EQ(Manager().GetComponentData<HealthData>(body).MaxHealth, sum);
    EXPECT_EQ(Manager().GetComponentData<HealthData>(body).CurrentHealth, sum);

    EXPECT_EQ(Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<AttackerLimbTag>()).CalculateEntityCount(), 3);
    // EntityOf looks limbs up by id alone, so two limbs sharing one would be checked against the
    // same entity. Three names must leave three ids.
    std::set<int32_t> ids;
    for (const char* name : {Blade, BackBlade, Mortar}) {
        SCOPED_TRACE(name);
        BaseAttackLimbController& limb = SceneLimb(name);
        ids.insert(limb._id);
        const Ecs::Entity entity = EntityOf(limb);
        ASSERT_NE(entity, Ecs::Entity{});
        EXPECT_EQ(Manager().GetComponentData<DamageData>(entity).MaxDamage, limb.Damage());
        // Minimum and maximum are both the limb's own number, so there is no random spread in
        // damage, nor in the attack time below.
        EXPECT_EQ(Manager().GetComponentData<DamageData>(entity).MinDamage, limb.Damage());
        EXPECT_EQ(Manager().GetComponentData<DamageTimeData>(entity).MaxTime, limb.AttackTime());
        EXPECT_EQ(Manager().GetComponentData<DamageTimeData>(entity).MinTime, limb.AttackTime());
        EXPECT_EQ(Manager().GetComponentObject<AttackerLimbReferenceData>(entity).Reference.Get(), &limb);
        EXPECT_FALSE(Manager().IsComponentEnabled<DestroyTag>(entity));
        const Ecs::LocalTransform pose = Manager().GetComponentData<Ecs::LocalTransform>(entity);
        EXPECT_LT(glm::length(pose.Position - limb.GetTransform().Position()), 1e-5f);

        const bool melee = dynamic_cast<Controllers::MeleeAttackLimbController*>(&limb) != nullptr;
        EXPECT_EQ(Manager().HasComponent<MeleeAttackerLimbTag>(entity), melee);
        EXPECT_EQ(Manager().HasComponent<RangeAttackerLimbTag>(entity), !melee);
        if (melee) {
            EXPECT_TRUE(Manager().HasComponent<OnTriggerData>(entity));
            EXPECT_TRUE(Manager().GetComponentData<Physics::PhysicsCollider>(entity).IsTrigger) << "enemies must be able to walk into it";
        } else {
            EXPECT_TRUE(Manager().HasComponent<RangeAttackerLimbWithCurveProjectileTag>(entity));
        }
    }
    EXPECT_EQ(ids.size(), 3u);

    // The body moves and a limb turns: their entities are where the scene side is a frame later.
    player->GetTransform().LocalPosition = float3(2, 0, -3);
    player->FindChild(Blade)->GetTransform().LocalRotation = glm::angleAxis(0.4f, float3(0, 1, 0));
    RunFor(2 * Frame);
    for (const char* name : {Blade, BackBlade, Mortar}) {
        SCOPED_TRACE(name);
        BaseAttackLimbController& limb = SceneLimb(name);
        const Ecs::LocalTransform pose = Manager().GetComponentData<Ecs::LocalTransform>(EntityOf(limb));
        EXPECT_LT(glm::length(pose.Position - limb.GetTransform().Position()), 1e-5f);
        // A quaternion and its negative are the same rotation, hence the absolute value. An entity
        // that missed the blade's 0.4 radian turn would give cos(0.2), about 0.98, and fail.
        EXPECT_NEAR(std::abs(glm::dot(pose.Rotation, limb.GetTransform().Rotation())), 1.0f, 1e-5f);
    }
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

TEST_F(PlayerLimbs, TheBladeHitsACrabThatWalksIntoItUntilItDies) {
    // The crab below must be the only enemy, or other contacts could set the blade's trigger flag.
    StopSpawning();
    // Held still, so that only the blade can hurt the crab.
    SceneLimb(Mortar).Owner().GetComponent<Animation::Animator>()->SetEnabled(false);
    RunFor(HandOver);
    const BaseAttackLimbController& blade = SceneLimb(Blade);
    const Ecs::Entity bladeEntity = EntityOf(blade);
    ASSERT_NE(bladeEntity, Ecs::Entity{});

    // It walks in from ahead on the right, where the blade points, and stops against it.
    const Ecs::Entity crab = Crab(float3(4, 0, 4));
    // Holds the starting health and then each changed value, so hits can be counted without
    // knowing in which frames they fall.
    std::vector<float> health{Manager().GetComponentData<HealthData>(crab).CurrentHealth};
    bool touched = false;
    for (int frame = 0; frame < 300 && Manager().HasComponent<Ecs::LocalTransform>(crab); ++frame) {
        loop.RunFrame(Frame);
        // The crab can die within the frame just run, so it is checked again before its health is
        // read.
        if (!Manager().HasComponent<Ecs::LocalTransform>(crab)) break;
        // Latched, because the flag need not still be set once the crab is gone.
        touched = touched || Manager().GetComponentData<OnTriggerData>(bladeEntity).IsTrigger;
        const float now = Manager().GetComponentData<HealthData>(crab).CurrentHealth;
        if (now != health.back()) health.push_back(now);
    }
    EXPECT_TRUE(touched);
    EXPECT_FALSE(Manager().HasComponent<Ecs::LocalTransform>(crab)) << "the crab should have died";
    // 20 health, 10 a hit: the second hit is the last.
    EXPECT_EQ(health, (std::vector<float>{20.0f, 10.0f}));
    EXPECT_EQ(blade.Damage(), 10);
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

TEST_F(PlayerLimbs, TheMortarStartsFiringWhenAnEnemyComesIntoReachAndReportsItsMuzzle) {
    StopSpawning();
    RunFor(HandOver);
    BaseAttackLimbController& mortar = SceneLimb(Mortar);
    const Ecs::Entity mortarEntity = EntityOf(mortar);
    ASSERT_NE(mortarEntity, Ecs::Entity{});
    const auto& animator = *mortar.Owner().GetComponent<Animation::Animator>();
    // Taken before the mortar fires and compared with the reported shot later, which works because
    // the test leaves the player where it stands.
    const float3 muzzle = player->FindChild(std::string(Mortar) + "/Muzzle")->GetTransform().Position();

    // Starts beyond the mortar's reach, so the short run that follows shows it idle with an enemy
    // already on the field.
    const Ecs::Entity crab = Crab(float3(0, 0, 15));
    RunFor(0.3f);
    EXPECT_FALSE(Manager().IsComponentEnabled<ActiveRangeAttackerLimbTag>(mortarEntity));
    EXPECT_FALSE(mortar.IsAttacking());

    const float reach = Manager().GetComponentData<DamageRangeData>(mortarEntity).AttackRange;
    bool reported = false;
    for (int frame = 0; frame < 300 && !reported; ++frame) {
        loop.RunFrame(Frame);
        // Measured from the world origin rather than from the mortar, one reason the comparisons
        // with reach need some slack.
        const float distance = glm::length(Manager().GetComponentData<Ecs::LocalTransform>(crab).Position);
        // The two branches pin the switch from both sides: an idle mortar means the crab is no
        // nearer than reach minus 0.2, an attacking one that it is nearer than reach plus 0.2.
        // Starting late fails as surely as starting early.
        if (!mortar.IsAttacking()) {
            EXPECT_GE(distance, reach - 0.2f) << "firing only once the crab is in reach";
            continue;
        }
        EXPECT_LT(distance, reach + 0.2f);
        const CanRangeAttackerLimbData shot = Manager().GetComponentData<CanRangeAttackerLimbData>(mortarEntity);
        // Attacking begins before the first shot is reported, so frames without one are passed
        // over until the flag comes up.
        if (!shot.CanAttack) continue;
        reported = true;
        EXPECT_EQ(animator.CurrentStateName(), "Fire");
        EXPECT_LT(glm::length(shot.FirstPosition - muzzle), 1e-5f);
    }
    EXPECT_TRUE(reported) << "the fire clip's event never reached the entity";
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

}  // namespace
