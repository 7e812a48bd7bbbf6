/*
 * Checks how queued limb descriptions become limb entities. A test builds templates and a spawner
 * listing them, queues descriptions with SetDataModel and runs Frame(); the copies are then read
 * back through Limbs(), Ids() and Kind(). The queue and the record of handled ids live in the
 * system and last across frames, so the order of queueing, updating and adding spawners decides
 * the result. The seed test needs no world, because it calls the static SeedFromId directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/World.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/LimbComponents.h"
#include "game/frontend/IAttackLimbController.h"
#include "game/systems/spawning/AttackerLimbSpawnSystem.h"
#include "support/LogCapture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Abstracts::Controllers::IAttackLimbController;
using Abstracts::Controllers::RangeAttackModel;
using Systems::AttackerLimbDataModel;
using Systems::AttackerLimbSpawnSystem;

// The scene side of a limb with every action empty. It is a Component so that a scene object can
// own it, and the tests use nothing but its address, to see that the reference reaches the entity.
class FakeLimb final : public Scenes::Component, public IAttackLimbController {
public:
    bool IsAttacking() const override { return false; }
    void StartAttackAnimation() override {}
    void StopAttackAnimation() override {}
    void StopParticleSystem() override {}
    RangeAttackModel Model() const override { return {}; }
    void SetModel(const RangeAttackModel&) override {}
};

class AttackerLimbSpawn : public ::testing::Test {
protected:
    AttackerLimbSpawn() : system(world.AddSystem<AttackerLimbSpawnSystem>()) {}

    Ecs::EntityManager& Manager() { return world.EntityManager(); }

    // A limb template as its bakers leave it: everything zero, every enableable tag on. `kind`
    // tells copies of different templates apart.
    Ecs::Entity LimbTemplate(int kind) {
        // The template carries AttackerLimbTag like a live limb does; TemplateTag is what keeps it
        // out of the query in Limbs().
        const Ecs::Entity limb =
            Manager().CreateEntity<Ecs::TemplateTag, AttackerLimbTag, Ecs::LocalTransform, LimbIdData, DamageData,
                                   DamageTimeData, RandomData, DestroyTag, PlayStateTag, PauseStateTag,
                                   DamageRangeData>();
        // AttackRange is borrowed as the marker because a description has no value for it, so a
        // copy keeps its template's number and Kind() can read it back.
        Manager().SetComponentData(limb, DamageRangeData{{}, float(kind)});
        return limb;
    }

    // The order of kinds matters: a description's TypeIndex is a position in this buffer.
    Ecs::Entity LimbSpawner(const std::vector<Ecs::Entity>& kinds) {
        const Ecs::Entity spawner = Manager().CreateEntity<AttackLimbSpawnerTag, AttackLimbSpawnBuffer>();
        for (Ecs::Entity kind : kinds) {
            AttackLimbSpawnBuffer element;
            element.Entity = kind;
            Manager().GetBuffer<AttackLimbSpawnBuffer>(spawner).Add(element);
        }
        return spawner;
    }

    // The scene is made on first use and shared by later calls, so tests that need no scene object
    // create none.
    FakeLimb& SceneLimb() {
        if (!scene) scene = &scenes.CreateScene("Game");
        return scenes.CreateObject(*scene, "Limb").AddComponent<FakeLimb>();
    }

    // Damage and position are derived from the id, so two descriptions with different ids also
    // differ in their data: id 7 gives damage 17 and z 7. The reference may stay null; a limb is
    // spawned all the same.
    static AttackerLimbDataModel Model(int id, int typeIndex, IAttackLimbController* reference = nullptr) {
        AttackerLimbDataModel model;
        model.Id = id;
        model.Damage = 10 + id;
        model.AttackTime = 0.5f;
        model.Position = float3(1.0f, 2.0f, float(id));
        model.TypeIndex = typeIndex;
        model.Reference = reference;
        return model;
    }

    // Live limbs, oldest first (they share one archetype and none is removed).
    std::vector<Ecs::Entity> Limbs() {
        return Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<AttackerLimbTag>()).ToEntityArray();
    }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (Ecs::Entity limb : Limbs()) ids.push_back(Manager().GetComponentData<LimbIdData>(limb).UniqueId);
        return ids;
    }
    int Kind(Ecs::Entity limb) { return int(Manager().GetComponentData<DamageRangeData>(limb).AttackRange); }

    void Frame() {
        // Elapsed time moves on before the update, so the first frame already runs at 1/30 s and
        // not at zero.
        world.SetTime(elapsed += 1.0 / 30.0, 1.0f / 30.0f);
        world.Update();
    }

    // The world has to be declared before the system reference: members are initialized in
    // declaration order, and the constructor gets the reference from the world.
    Ecs::World world;
    AttackerLimbSpawnSystem& system;
    Scenes::SceneRuntime scenes;
    Scenes::Scene* scene = nullptr;
    double elapsed = 0.0;
};

TEST_F(AttackerLimbSpawn, ADescriptionBecomesALimbEntityAtTheNextUpdate) {
    const Ecs::Entity kinds[] = {LimbTemplate(0), LimbTemplate(1)};
    LimbSpawner({kinds[0], kinds[1]});
    FakeLimb& sceneLimb = SceneLimb();

    AttackerLimbDataModel model;
    model.Id = 7;
    model.Damage = 12;
    model.AttackTime = 1.5f;
    model.Position = float3(4.0f, 1.0f, -3.0f);
    model.Rotation = glm::angleAxis(0.5f, float3(0.0f, 1.0f, 0.0f));
    model.TypeIndex = 1;
    model.Reference = &sceneLimb;
    system.SetDataModel(model);
    // SetDataModel only queues. Spawning waits for the next update.
    EXPECT_TRUE(Limbs().empty());
    Frame();

    const std::vector<Ecs::Entity> limbs = Limbs();
    ASSERT_EQ(limbs.size(), 1u);
    const Ecs::Entity limb = limbs[0];
    EXPECT_EQ(Kind(limb), 1);
    const auto transform = Manager().GetComponentData<Ecs::LocalTransform>(limb);
    EXPECT_EQ(transform.Position, model.Position);
    EXPECT_EQ(transform.Rotation, model.Rotation);
    EXPECT_EQ(transform.Scale, 1.0f);
    EXPECT_EQ(Manager().GetComponentData<LimbIdData>(limb).UniqueId, 7);
    const auto damage = Manager().GetComponentData<DamageData>(limb);
    // A description has one damage value, which fills both ends of the range, so the limb's damage
    // does not vary.
    EXPECT_EQ(damage.MinDamage, 12);
    EXPECT_EQ(damage.MaxDamage, 12);
    const auto timer = Manager().GetComponentData<DamageTimeData>(limb);
    EXPECT_EQ(timer.CurrentAttackTime, 0.0f);
    // The single AttackTime likewise goes into the drawn, the longest and the shortest time, while
    // the running time starts at 0.
    EXPECT_EQ(timer.RandomAttackTime, 1.5f);
    EXPECT_EQ(timer.MaxTime, 1.5f);
    EXPECT_EQ(timer.MinTime, 1.5f);
    // This is the state SeedFromId gives for id 7, the same number as in the table of the seed
    // test below.
    EXPECT_EQ(Manager().GetComponentData<RandomData>(limb).Random.State, 0xff8acd26u);
    EXPECT_EQ(Manager().GetComponentObject<AttackerLimbReferenceData>(limb).Reference.Get(), &sceneLimb);
    EXPECT_FALSE(Manager().IsComponentEnabled<DestroyTag>(limb));
    // Without dropping TemplateTag the copy would stay hidden from ordinary queries, including the
    // one in Limbs().
    EXPECT_FALSE(Manager().HasComponent<Ecs::TemplateTag>(limb));

    // The template stays as baked.
    EXPECT_EQ(Manager().GetComponentData<LimbIdData>(kinds[1]).UniqueId, 0);
    EXPECT_EQ(Manager().GetComponentData<RandomData>(kinds[1]).Random.State, 0u);
    EXPECT_FALSE(Manager().HasComponent<AttackerLimbReferenceData>(kinds[1]));
    EXPECT_TRUE(Manager().IsComponentEnabled<DestroyTag>(kinds[1]));

    // Nothing more is made by later updates.
    Frame();
    // The description was consumed by the first update; a queue that was not emptied would give a
    // second limb here.
    EXPECT_EQ(Limbs().size(), 1u);
}

TEST(AttackerLimbSeed, HashesTheIdLikeABakedGeneratorAndNeverStartsStuck) {
    struct Case {
        int32_t id;
        uint32_t state;
    };
    // Each state is pinned exactly, negative ids included, because a changed hash would change the
    // random sequence of every limb with that id.
    const Case cases[] = {
        {0, 0x506fc838u}, {7, 0xff8acd26u}, {1073741822, 0x212a0f34u}, {-2, 0x195b2975u}, {536870913, 0x28f46549u},
    };
    for (const Case& c : cases) EXPECT_EQ(AttackerLimbSpawnSystem::SeedFromId(c.id).State, c.state) << "id " << c.id;

    // -1 is the one id whose hash is 0, a generator that would only ever draw 0.
    RandomGenerator fallback = AttackerLimbSpawnSystem::SeedFromId(-1);
    EXPECT_EQ(fallback.State, AttackerLimbSpawnSystem::FallbackState);
    // Three draws are compared because a generator stuck at state 0 would return the same number
    // each time.
    const float first = fallback.NextFloat(), second = fallback.NextFloat(), third = fallback.NextFloat();
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_NE(fallback.State, 0u);
}

TEST_F(AttackerLimbSpawn, AnIdOfMinusOneGetsAWorkingGenerator) {
    LimbSpawner({LimbTemplate(0)});
    // The same id sent through the queue, to show that the spawned entity gets the fallback state
    // and not just the direct call.
    system.SetDataModel(Model(-1, 0));
    Frame();
    ASSERT_EQ(Limbs().size(), 1u);
    EXPECT_EQ(Manager().GetComponentData<RandomData>(Limbs()[0]).Random.State, AttackerLimbSpawnSystem::FallbackState);
}

TEST_F(AttackerLimbSpawn, DescriptionsSpawnInArrivalOrderOncePerLimbSpawner) {
    const Ecs::Entity kinds[] = {LimbTemplate(0), LimbTemplate(1)};
    LimbSpawner({kinds[0], kinds[1]});
    LimbSpawner({kinds[1], kinds[0]});
    system.SetDataModel(Model(30, 0));
    system.SetDataModel(Model(20, 1));
    Frame();

    // Descriptions form the outer loop and spawners the inner one: 30 is made by both spawners
    // before 20 is looked at.
    EXPECT_EQ(Ids(), (std::vector<int>{30, 30, 20, 20}));
    std::vector<int> kindsMade;
    // Description 30 asks for index 0, which is kind 0 in the first list and kind 1 in the second.
    // Description 20 asks for index 1, which gives kind 1 and then kind 0.
    for (Ecs::Entity limb : Limbs()) kindsMade.push_back(Kind(limb));
    // Each spawner reads the kind index against its own list.
    EXPECT_EQ(kindsMade, (std::vector<int>{0, 1, 1, 0}));
}

TEST_F(AttackerLimbSpawn, OnlySpawnedIdsAreRefused) {
    LimbSpawner({LimbTemplate(0)});
    system.SetDataModel(Model(5, 0));
    Frame();
    // Id 5 was spent by the previous frame, so this second description is dropped.
    system.SetDataModel(Model(5, 0));
    Frame();
    EXPECT_EQ(Ids(), (std::vector<int>{5}));

    // Still waiting is not yet spawned: the same id queued twice gives two limbs.
    system.SetDataModel(Model(6, 0));
    system.SetDataModel(Model(6, 0));
    Frame();
    EXPECT_EQ(Ids(), (std::vector<int>{5, 6, 6}));
}

TEST_F(AttackerLimbSpawn, WithoutALimbSpawnerTheQueueIsDroppedAndItsIdsAreSpent) {
    const Ecs::Entity kind = LimbTemplate(0);
    system.SetDataModel(Model(1, 0));
    Frame();
    EXPECT_TRUE(Limbs().empty());

    LimbSpawner({kind});
    // The spawner came one frame too late: the first update already emptied the queue.
    Frame();
    EXPECT_TRUE(Limbs().empty());
    system.SetDataModel(Model(1, 0));
    // Id 2 is new and shows that the system still spawns, so the missing limb is down to id 1
    // being spent.
    system.SetDataModel(Model(2, 0));
    Frame();
    EXPECT_EQ(Ids(), (std::vector<int>{2}));
}

TEST_F(AttackerLimbSpawn, AKindOutsideTheListIsSkippedWithALog) {
    LimbSpawner({LimbTemplate(0), LimbTemplate(1)});
    Tests::LogCapture log;
    // The list has two kinds, so valid indices are 0 and 1. Index 2 is the first one past the end,
    // -1 lies below the start, and the third description shows that a bad one does not stop those
    // behind it.
    system.SetDataModel(Model(1, 2));
    system.SetDataModel(Model(2, -1));
    system.SetDataModel(Model(3, 1));
    Frame();

    EXPECT_EQ(Ids(), (std::vector<int>{3}));
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Attacker limb 1 asks for limb kind 2"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Attacker limb 2 asks for limb kind -1"), std::string::npos) << lines[1];

    // The skipped ids count as handled, like any other.
    system.SetDataModel(Model(1, 0));
    Frame();
    EXPECT_EQ(Ids(), (std::vector<int>{3}));
}

}  // namespace
