// The fight's own data with a curve range limb on the player: assets/Scenes/Game.json and its
// templates through the real loader and baker, run in the full game world. The limb's scene side
// is a stand-in that reports a shot now and then while it is told to attack, as its animation would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/World.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "game/GameSystems.h"
#include "game/GameTypes.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/LimbComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/core/EventBinding.h"
#include "game/core/EventBus.h"
#include "game/events/PlayerParticleDamageTriggerEvent.h"
#include "game/frontend/IAttackLimbController.h"
#include "game/systems/damage/CurveProjectileAfterDestroySystem.h"
#include "game/systems/damage/EnemyAfterDyingSystem.h"
#include "game/systems/spawning/AttackerLimbSpawnSystem.h"
#include "tests/support/GameSceneTest.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Abstracts::Controllers::IAttackLimbController;
using Abstracts::Controllers::RangeAttackModel;
using EventBuses::EventBinding;
using EventBuses::EventBus;
using EventBuses::PlayerParticleDamageTriggerEvent;

constexpr float Frame = 1.0f / 30.0f;
// The limb kind of CurveRangeLimb in the scene's limb spawner.
constexpr int32_t CurveLimbKind = 1;

// Reports a shot from its muzzle every tenth frame it attacks.
class ShootingLimb final : public Scenes::Component, public IAttackLimbController {
public:
    bool IsAttacking() const override { return attacking; }
    void StartAttackAnimation() override {
        attacking = true;
        if (++attackFrames % 10 == 0) model = RangeAttackModel{float3(0.0f, 1.5f, 0.0f), true};
    }
    void StopAttackAnimation() override { attacking = false; }
    void StopParticleSystem() override { StopAttackAnimation(); }
    RangeAttackModel Model() const override { return model; }
    void SetModel(const RangeAttackModel& value) override { model = value; }

    bool attacking = false;
    int attackFrames = 0;
    RangeAttackModel model;
};

class RangeLimbFight : public Tests::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();

        effects.Add(EventBinding<PlayerParticleDamageTriggerEvent>::WithArgsHandler::FromCallable(
            [this](PlayerParticleDamageTriggerEvent event) { this->events.push_back(event); }));
        EventBus<PlayerParticleDamageTriggerEvent>::Register(effects);
    }
    void TearDown() override { EventBus<PlayerParticleDamageTriggerEvent>::Deregister(effects); }

    int EffectsOf(Enums::LimbType type) {
        int count = 0;
        for (const PlayerParticleDamageTriggerEvent& event : events) count += event.ParticleType == type;
        return count;
    }

    EventBinding<PlayerParticleDamageTriggerEvent> effects;
    std::vector<PlayerParticleDamageTriggerEvent> events;
};

TEST_F(RangeLimbFight, ACurveLimbOnThePlayerShellsTheEnemiesThatCloseIn) {
    ShootingLimb& sceneLimb = scenes.CreateObject(*scenes.ActiveScene(), "ShellLimb").AddComponent<ShootingLimb>();
    Systems::AttackerLimbDataModel model;
    model.Id = 41;
    model.Damage = 40;
    model.AttackTime = 1.0f;
    model.Position = float3(0, 1, 0);
    model.TypeIndex = CurveLimbKind;
    model.Reference = &sceneLimb;
    world.GetExistingSystem<Systems::AttackerLimbSpawnSystem>()->SetDataModel(model);

    int killed = 0;
    world.GetExistingSystem<Systems::EnemyAfterDyingSystem>()->OnEnemyDead.Add(
        Core::Delegate<void(Systems::AfterEnemyDyingModel)>::FromCallable([&killed](Systems::AfterEnemyDyingModel) { ++killed; }));
    int landings = 0;
    world.GetExistingSystem<Systems::CurveProjectileAfterDestroySystem>()->OnDestroyCompleted.Add(
        Core::Delegate<void(Systems::CurveProjectileAfterDyingModel)>::FromCallable(
            [&landings](Systems::CurveProjectileAfterDyingModel) { ++landings; }));
    RunFor(12.0f);

    ASSERT_EQ(Count(Ecs::EntityQueryDesc().WithAll<RangeAttackerLimbWithCurveProjectileTag>()), 1);
    EXPECT_GT(landings, 3);
    EXPECT_GE(EffectsOf(Enums::LimbType::RangeStart), landings);
    // Every landing's impact is shown a frame later, with the shot's damage.
    EXPECT_GE(EffectsOf(Enums::LimbType::Range), landings - 1);
    for (const PlayerParticleDamageTriggerEvent& event : events) {
        if (event.ParticleType != Enums::LimbType::Range) continue;
        EXPECT_EQ(event.Damage, 40);
    }

    // Nothing else fights back, so every enemy down or hurt is the limb's doing.
    int hurt = 0;
    Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemyTag>()).ForEach([&hurt](const HealthData& health) {
        hurt += health.CurrentHealth < health.MaxHealth;
    });
    EXPECT_GT(killed + hurt, 0);
    EXPECT_GT(killed, 0);

    // What the shots leave behind is finished: no shell, messenger or bolt remains linger.
    EXPECT_EQ(Count(Ecs::EntityQueryDesc().WithPresent<RangeLimbAttackerStartCleanupTag>()), 0);
    EXPECT_EQ(Count(Ecs::EntityQueryDesc().WithPresent<CurveProjectileCleanupData>().WithAbsent<Ecs::LocalTransform>()), 0);
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

}  // namespace
