/*
 * Bakes the authorings for health, attacks, targets and death effects and checks the data they
 * leave on entities. The fixture tests place authorings, bake and query the entity manager, except
 * the refusal test, which builds a scene of its own for each case. The plain tests have no
 * fixture, so they call RegisterGameTypes themselves before they touch a scene or a registry. The
 * last test bakes nothing and looks only at what is registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/BakerRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "game/authorings/AfterDyingAuthoring.h"
#include "game/authorings/DamageableAuthoring.h"
#include "game/authorings/DyingSpawnerAuthoring.h"
#include "game/authorings/MeleeDamageAuthoring.h"
#include "game/authorings/ModelAuthoring.h"
#include "game/authorings/MyGpuAnimatorAuthoring.h"
#include "game/authorings/RangeDamageAuthoring.h"
#include "game/authorings/SkillDyingEntitySpawnerAuthoring.h"
#include "game/authorings/TargetAuthoring.h"
#include "game/components/CombatComponents.h"
#include "tests/game/authorings/BakingFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using namespace Velmora::Authorings;
using Tests::BakingFixture;

// Adds nothing to the fixture and only gives this suite its name. Each test starts with a new
// manager, an empty scene and no listed seeds.
class CombatAuthorings : public BakingFixture {};

TEST_F(CombatAuthorings, DamageableStartsAtFullHealthWithNoPendingHitsAndTheRemovalSwitchOn) {
    Place<DamageableAuthoring>("Default");
    Place<DamageableAuthoring>("Boss").MaxHealth = 2500;
    Bake();

    const auto entities = manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithPresent<HealthData>()).ToEntityArray();
    ASSERT_EQ(entities.size(), 2u);
    // Listed in the order the objects were placed, which is the order the query is expected to
    // return. 100 is the default of an untouched MaxHealth, and 2500 is the value set on the boss.
    const float expected[] = {100.0f, 2500.0f};
    for (size_t i = 0; i < entities.size(); ++i) {
        const Ecs::Entity e = entities[i];
        EXPECT_EQ(Get<HealthData>(e).MaxHealth, expected[i]);
        EXPECT_EQ(Get<HealthData>(e).CurrentHealth, expected[i]);
        // Asserted rather than expected, because the next line reads the buffer and needs it to be
        // there.
        ASSERT_TRUE(Has<TakeDamageBuffer>(e));
        EXPECT_EQ(manager.GetBuffer<TakeDamageBuffer>(e).Length(), 0);
        EXPECT_TRUE(Enabled<DestroyTag>(e));
        EXPECT_TRUE(Movable(e));
    }
}

TEST_F(CombatAuthorings, MeleeAndRangeDealersBakeTheirAttackDataWithTheLongestIntervalFirst) {
    // Takes the base type, so both kinds of dealer get identical values and can differ only in
    // their tag and their generator state.
    auto fill = [](DamageDealerAuthoring& dealer) {
        dealer.MinDamage = 4;
        dealer.MaxDamage = 9;
        dealer.MinDamageTime = 1.0f;
        dealer.MaxDamageTime = 3.0f;
        dealer.AttackRange = 2.5f;
    };
    fill(Place<MeleeDamageAuthoring>("Crab"));
    fill(Place<RangeDamageAuthoring>("Plant"));
    // Seeds are drawn in placement order: the crab takes 12345 and the plant takes 0. The 0 covers
    // the edge case, since the expected state for it is still not zero.
    seeds = {12345u, 0u};
    Bake();

    struct Case {
        Ecs::Entity entity;
        bool melee;
        uint32_t state;  // RandomGenerator::FromSeed of the seed this dealer drew
    };
    // Each entity is found by its own attacker tag, and Single also checks that the other dealer
    // does not carry that tag.
    const Case cases[] = {{Single<MeleeAttackerTag>(), true, 0x3B864D52u}, {Single<RangeAttackerTag>(), false, 0x506FC838u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.melee ? "melee" : "range");
        const Ecs::Entity e = c.entity;
        EXPECT_EQ(Has<MeleeAttackerTag>(e), c.melee);
        EXPECT_EQ(Has<RangeAttackerTag>(e), !c.melee);
        const DamageTimeData time = Get<DamageTimeData>(e);
        EXPECT_EQ(time.CurrentAttackTime, 0.0f);
        // The first interval is MaxDamageTime itself, 3, and not a draw between 1 and 3, so it
        // does not depend on the seed.
        EXPECT_EQ(time.RandomAttackTime, 3.0f);
        EXPECT_EQ(time.MaxTime, 3.0f);
        EXPECT_EQ(time.MinTime, 1.0f);
        EXPECT_EQ(Get<DamageData>(e).MinDamage, 4);
        EXPECT_EQ(Get<DamageData>(e).MaxDamage, 9);
        EXPECT_EQ(Get<DamageRangeData>(e).AttackRange, 2.5f);
        EXPECT_EQ(Get<RandomData>(e).Random.State, c.state);
        EXPECT_TRUE(Enabled<MoveStateTag>(e));
        EXPECT_TRUE(Enabled<AttackStateTag>(e));
        EXPECT_TRUE(Movable(e));
    }
    // One draw per dealer. An extra draw by the crab would also shift the plant to another seed
    // and change its expected state.
    EXPECT_EQ(seedsDrawn, 2);
}

TEST(CombatAuthoringSeeding, TwoBakesOfTheSameSceneSeedDifferently) {
    // The engine's own seed source: fresh on every bake.
    auto bakeOnce = [](const std::string& name) {
        RegisterGameTypes();
        Ecs::EntityManager world;
        Scenes::SceneRuntime scenes;
        Scenes::Scene& game = scenes.CreateScene(name);
        scenes.CreateObject(game, "Crab").AddComponent<MeleeDamageAuthoring>();
        // No seed source is set on this baker, which is what leaves the engine's own in use.
        Scenes::SceneBaker(world).Bake(game);
        const auto found = world.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<RandomData>()).ToEntityArray();
        // An ASSERT would not compile here, because it returns without a value and this lambda
        // returns the state. If nothing was baked, found.at(0) throws and the test still fails.
        EXPECT_EQ(found.size(), 1u);
        return world.GetComponentData<RandomData>(found.at(0)).Random.State;
    };
    const uint32_t first = bakeOnce("Game");
    EXPECT_NE(first, 0u);
    // Two draws from 2^31 - 1 seeds coincide once in two billion; three in a row never will.
    const uint32_t second = bakeOnce("Game"), third = bakeOnce("Game");
    // One coincidence between two bakes is tolerated. Only three equal states fail, which is what
    // a constant seed would give.
    EXPECT_FALSE(first == second && second == third);
}

TEST_F(CombatAuthorings, SmallAuthoringsAddTheirComponentToAMovableEntity) {
    Place<MyGpuAnimatorAuthoring>("Animated").SpeedFactor = 1.5f;
    Place<TargetAuthoring>("Target");
    Place<AfterDyingAuthoring>("Messenger");
    Place<ModelAuthoring>("Model");
    Bake();

    const Ecs::Entity animated = Single<AttackAnimationData>();
    EXPECT_EQ(Get<AttackAnimationData>(animated).SpeedFactor, 1.5f);
    // DestroyTag identifies the messenger only because no other authoring placed here adds it. A
    // DamageableAuthoring in this scene would make Single find two.
    const Ecs::Entity messenger = Single<DestroyTag>();
    EXPECT_TRUE(Enabled<DestroyTag>(messenger));
    for (const Ecs::Entity e : {animated, Single<TargetTag>(), messenger}) EXPECT_TRUE(Movable(e));
    // The model object gets an entity of its own with nothing but its transform.
    EXPECT_EQ(manager.EntityCount(), 4);
    // The model has no component of its own to search for, so it is found by elimination: it has a
    // transform and none of the components that mark the other three.
    const auto bare = manager.CreateEntityQuery(Ecs::EntityQueryDesc()
                                                    .WithAll<Ecs::LocalTransform>()
                                                    .WithAbsent<AttackAnimationData, TargetTag, DestroyTag>())
                          .ToEntityArray();
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_TRUE(Movable(bare[0]));
}

TEST_F(CombatAuthorings, AuthoringsOnOneObjectShareItsEntity) {
    // Place creates a new object on each call, so the object is made once here and the authorings
    // are added to it directly.
    Scenes::SceneObject& crab = Object("Crab");
    crab.GetTransform().LocalPosition = float3(4, 0, -2);
    crab.AddComponent<DamageableAuthoring>().MaxHealth = 30;
    crab.AddComponent<MeleeDamageAuthoring>().MaxDamage = 5;
    crab.AddComponent<MyGpuAnimatorAuthoring>().SpeedFactor = 2.0f;
    Bake();

    const Ecs::Entity e = Single<HealthData>();
    // Each of these authorings asks for a transform, yet they must all land on the one entity,
    // with the object's position kept.
    EXPECT_EQ(manager.EntityCount(), 1);
    EXPECT_EQ(Get<DamageData>(e).MaxDamage, 5);
    EXPECT_EQ(Get<AttackAnimationData>(e).SpeedFactor, 2.0f);
    EXPECT_EQ(Get<Ecs::LocalTransform>(e).Position, float3(4, 0, -2));
}

TEST_F(CombatAuthorings, DyingSpawnersPointAtTheirMessengerTemplateEntity) {
    DefineTemplate("Effects/Hit", [](Scenes::SceneObject& root) { root.AddComponent<AfterDyingAuthoring>(); });
    Place<DyingSpawnerAuthoring>("Limb").Template = {"Effects/Hit"};
    Place<SkillDyingEntitySpawnerAuthoring>("Thunder").Template = {"Effects/Hit"};
    Bake();

    const auto spawners = manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<DyingSpawnData>()).ToEntityArray();
    ASSERT_EQ(spawners.size(), 2u);
    // Which spawner comes first does not matter, because both must hold the same entity.
    const Ecs::Entity messenger = Get<DyingSpawnData>(spawners[0]).Entity;
    EXPECT_EQ(Get<DyingSpawnData>(spawners[1]).Entity, messenger);  // one template entity per path
    EXPECT_TRUE(Has<Ecs::TemplateTag>(messenger));
    EXPECT_TRUE(Movable(messenger));
    // Left on, so a copy is removed in the frame it is made.
    EXPECT_TRUE(Enabled<DestroyTag>(messenger));
    for (const Ecs::Entity e : spawners) EXPECT_TRUE(Movable(e));
}

TEST_F(CombatAuthorings, ADyingSpawnerWithoutATemplateIsRefusedNamingTheAuthoringObjectAndField) {
    struct Case {
        const char* authoring;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*place)(Scenes::SceneObject&);
    };
    const Case cases[] = {
        {"DyingSpawnerAuthoring", [](Scenes::SceneObject& o) { o.AddComponent<DyingSpawnerAuthoring>(); }},
        {"SkillDyingEntitySpawnerAuthoring",
         [](Scenes::SceneObject& o) { o.AddComponent<SkillDyingEntitySpawnerAuthoring>(); }},
    };
    for (const Case& c : cases) {
        // Scene and manager are new for each case, so a bake that stops halfway leaves nothing
        // behind for the next one.
        Scenes::SceneRuntime scenes;
        Scenes::Scene& game = scenes.CreateScene("Game");
        c.place(scenes.CreateObject(game, "Poison"));
        Ecs::EntityManager world;
        try {
            Scenes::SceneBaker(world).Bake(game);
            // Reached only when Bake returns normally. Without it, an authoring that accepted the
            // empty field would pass unnoticed.
            ADD_FAILURE() << c.authoring << " baked without a template";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), std::string(c.authoring) + " on 'Poison': Template names no template");
        }
    }
}

TEST(CombatAuthoringRegistration, EveryAuthoringIsNamedInFilesWithItsDesignerFieldsAndHasABaker) {
    RegisterGameTypes();
    struct Case {
        const char* name;
        std::vector<std::string> fields;
    };
    // Both dealers must register the same five fields, including those they take from their shared
    // base.
    const std::vector<std::string> dealer = {"MaxDamage", "MinDamage", "MinDamageTime", "MaxDamageTime", "AttackRange"};
    // Types are looked up by name, so authorings whose headers are not included here, such as the
    // player's and the enemies', can be checked as well.
    const Case cases[] = {
        {"DamageableAuthoring", {"MaxHealth"}},
        {"MeleeDamageAuthoring", dealer},
        {"RangeDamageAuthoring", dealer},
        {"MyGpuAnimatorAuthoring", {"SpeedFactor"}},
        {"TargetAuthoring", {}},
        {"ModelAuthoring", {}},
        {"AfterDyingAuthoring", {}},
        {"DyingSpawnerAuthoring", {"Template"}},
        {"SkillDyingEntitySpawnerAuthoring", {"Template"}},
        {"PlayerAuthoring", {}},
        {"PlayerCollectibleAuthoring", {"CollectibleRange"}},
        {"EnemyAuthoring", {"Offset"}},
        {"CommonEnemyAuthoring", {}},
        {"EnemySpawnerAuthoring", {"StartMaxEnemySpawnCount", "MaxTime", "MaxDistance", "SpawnDatas"}},
        {"SpawnAndDestroyAllAuthoring", {"Templates"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Scenes::RegisteredType* type = Scenes::TypeRegistry::Find(c.name);
        // A failed assertion ends the whole test, so the cases after it are not checked. Going on
        // would dereference a null type.
        ASSERT_NE(type, nullptr);
        ASSERT_TRUE(type->IsComponent());
        // Equal counts together with every listed name being found mean the sets match: a sixth
        // field on a dealer would fail here, and a renamed one in the loop below.
        EXPECT_EQ(type->Fields().size(), c.fields.size());
        for (const std::string& field : c.fields) EXPECT_NE(type->FindField(field), nullptr) << field;
        // The baker is looked up by a component instance, so one is created from the registered
        // type without any scene or object.
        EXPECT_NE(Scenes::BakerRegistry::Find(*type->CreateComponent()), nullptr);
    }
}

}  // namespace
