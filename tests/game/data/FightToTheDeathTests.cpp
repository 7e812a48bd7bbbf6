// The Game scene's fight run to the player's death, in the full game world. The enemies are made
// strong here, by the test, so that the first hit kills: the shipped numbers stay the designer's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "game/GameSystems.h"
#include "game/GameTypes.h"
#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/LimbComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/components/SpawnerComponents.h"
#include "game/core/EventBinding.h"
#include "game/core/EventBus.h"
#include "game/events/PlayerDyingEvent.h"
#include "game/systems/movement/PlayerMovementSystem.h"
#include "game/systems/spawning/AttackerLimbSpawnSystem.h"
#include "tests/support/GameSceneTest.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using EventBuses::EventBinding;
using EventBuses::EventBus;
using EventBuses::PlayerDyingEvent;

class FightToTheDeath : public Tests::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        binding.Add(EventBinding<PlayerDyingEvent>::WithArgsHandler::FromCallable(
            [this](PlayerDyingEvent event) { heard.push_back(event); }));
        EventBus<PlayerDyingEvent>::Register(binding);
    }
    void TearDown() override { EventBus<PlayerDyingEvent>::Deregister(binding); }

    template <class T>
    int Count() {
        return Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<T>()).CalculateEntityCount();
    }
    void Step() {
        world.SetTime(elapsed += Frame, Frame);
        world.Update();
        ++frames;
    }
    long Count(const std::string& line) const {
        const std::vector<std::string> lines = log.Lines();
        return std::count(lines.begin(), lines.end(), line);
    }

    EventBinding<PlayerDyingEvent> binding;
    std::vector<PlayerDyingEvent> heard;
    int frames = 0;
};

TEST_F(FightToTheDeath, StrongEnemiesKillThePlayerAndTheFightEndsOnce) {
    // Every enemy kind hits harder than the player's whole health.
    const float health = Manager().GetComponentData<HealthData>(Manager().GetSingletonEntity<PlayerTag>()).MaxHealth;
    for (const EnemyEntitiesBuffer& kind : Manager().GetSingletonBuffer<EnemyEntitiesBuffer>())
        Manager().SetComponentData(kind.Enemy, DamageData{{}, int32_t(health) + 1, int32_t(health) + 2});

    // What the fight holds when it ends: a limb on the player and a drop out of its reach.
    Systems::AttackerLimbDataModel limb;
    limb.Id = 1;
    limb.AttackTime = 1.0f;
    limb.Position = float3(0, 1, 0);
    world.GetExistingSystem<Systems::AttackerLimbSpawnSystem>()->SetDataModel(limb);
    const Ecs::Entity dropTemplate = Manager().GetSingletonBuffer<ExpCollectableDataHolderBuffer>()[0].ExpEntity;
    const Ecs::Entity drop = Manager().Instantiate(dropTemplate);
    Manager().SetComponentEnabled<DestroyTag>(drop, false);
    Manager().SetComponentData(drop, Ecs::LocalTransform::FromPosition(float3(25, 0, 25)));
    world.GetExistingSystem<Systems::PlayerMovementSystem>()->SetData(float3(1, 0, 1));

    while (heard.empty() && frames < 90 * 30) {
        Step();
        if (frames == 2) {
            ASSERT_EQ(Count<AttackerLimbTag>(), 1);
            ASSERT_EQ(Count<CollectableTag>(), 1);
        }
    }
    ASSERT_EQ(heard.size(), 1u) << "the player outlived " << frames << " frames";
    // What the fight held when it ended. (The enemies the teardown removes still drop, like any
    // enemy that goes; nothing is left to pick their drops up.)
    const auto all = [this](const Ecs::EntityQueryDesc& desc) { return Manager().CreateEntityQuery(desc).ToEntityArray(); };
    const std::vector<Ecs::Entity> limbs = all(Ecs::EntityQueryDesc().WithAll<AttackerLimbTag>());
    const std::vector<Ecs::Entity> collectables = all(Ecs::EntityQueryDesc().WithAll<CollectableTag>());
    ASSERT_EQ(limbs.size(), 1u);
    ASSERT_FALSE(collectables.empty());
    EXPECT_EQ(heard[0].GoldValue, 0);
    EXPECT_EQ(heard[0].LastPosition, float3(1, 0, 1));
    EXPECT_EQ(Count("info: Dying..."), 1);
    EXPECT_EQ(Count<PlayerTag>(), 0);
    EXPECT_EQ(Count<PlayerCleanupTag>(), 0) << "the remnant is freed";

    Step();
    EXPECT_EQ(Count<EnemyTag>(), 0);
    for (const Ecs::Entity e : limbs) EXPECT_FALSE(Manager().Exists(e));
    for (const Ecs::Entity e : collectables) EXPECT_FALSE(Manager().Exists(e));

    // Without a target nothing more is spawned, and the end is not announced again.
    for (int i = 0; i < 90; ++i) Step();
    EXPECT_EQ(Count<EnemyTag>(), 0);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(Count("info: Dying..."), 1);
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

}  // namespace
