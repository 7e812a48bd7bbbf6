/*
 * Plays the end of a fight through the real systems in a test world and checks what is announced,
 * logged, removed and kept. The fixture adds the systems and registers a PlayerDyingEvent handler
 * that fills heard; each test then builds entities, queues damage or a removal request, steps
 * frames and inspects the result. Nothing happens between frames: a queued hit or request takes
 * effect only when the next frame runs. Timing is part of what is checked, since some entities
 * must vanish in the frame of the end and others may be only marked by then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/LimbComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/core/EventBinding.h"
#include "game/core/EventBus.h"
#include "game/events/PlayerDyingEvent.h"
#include "game/systems/damage/AfterPlayerDyingSystem.h"
#include "game/systems/damage/ApplyDamageSystem.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/PlayerHealthCheckSystem.h"
#include "game/systems/movement/PlayerMovementSystem.h"
#include "game/systems/state/CheckFirstGameStateSystem.h"
#include "game/systems/state/DestroyPlayerSystem.h"
#include "game/systems/state/SetPlayerDyingSystem.h"
#include "tests/game/systems/SystemTestWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using EventBuses::EventBinding;
using EventBuses::EventBus;
using EventBuses::PlayerDyingEvent;

// The player's whole road out of the fight, with the systems around it: start-up, damage, the
// health check, the removal on request, destruction and the work after it.
class AfterPlayerDying : public ::testing::Test {
protected:
    void SetUp() override {
        world.Add<Systems::SetPlayerDyingSystem>();
        world.Add<Systems::CheckFirstGameStateSystem>();
        world.Add<Systems::PlayerMovementSystem>();
        world.Add<Systems::ApplyDamageSystem>();
        world.Add<Systems::PlayerHealthCheckSystem>();
        world.Add<Systems::DestroyPlayerSystem>();
        world.Add<Systems::DestroySystem>();
        world.Add<Systems::AfterPlayerDyingSystem>();
        _binding.Add(EventBinding<PlayerDyingEvent>::WithArgsHandler::FromCallable([this](PlayerDyingEvent event) {
            heard.push_back(event);
            // The event is stored before the extra action runs, so an action that throws still
            // leaves its event counted in heard.
            if (onDying) onDying();
        }));
        EventBus<PlayerDyingEvent>::Register(_binding);
    }
    // The bus is reached through static calls and the handler captures this fixture, so the
    // binding must come off before the fixture is destroyed.
    void TearDown() override { EventBus<PlayerDyingEvent>::Deregister(_binding); }

    Ecs::EntityManager& Manager() { return world.Manager(); }

    // The player as baked: every enableable tag on, DestroyTag included.
    Ecs::Entity Player(float health) {
        const Ecs::Entity e = Manager().CreateEntity<PlayerTag, TargetTag, HealthData, TakeDamageBuffer, DestroyTag,
                                                     PlayStateTag, PauseStateTag, Ecs::LocalTransform>();
        // Maximum and current health both start at the given value, so Player(0.0f) is a player
        // with nothing to lose.
        Manager().SetComponentData(e, HealthData{{}, health, health});
        return e;
    }
    // Only queues the damage in the player's buffer; health changes when ApplyDamageSystem runs in
    // a later frame.
    void Hit(Ecs::Entity player, float damage) {
        Manager().GetBuffer<TakeDamageBuffer>(player).Add(TakeDamageBuffer{{}, damage});
    }
    template <class... Kind>
    Ecs::Entity Live() {
        const Ecs::Entity e = Manager().CreateEntity<Kind..., DestroyTag, Ecs::LocalTransform>();
        // A created entity starts with its enableable tags on. Left that way, DestroySystem would
        // remove it in the next frame, before the fight could end.
        world.SetEnabled<DestroyTag>(e, false);
        return e;
    }
    // Skills get no DestroyTag: the end of a fight switches UnlockedSkillTag off and leaves the
    // entity in place.
    Ecs::Entity Skill(bool unlocked) {
        const Ecs::Entity e = Manager().CreateEntity<SkillTag, UnlockedSkillTag>();
        world.SetEnabled<UnlockedSkillTag>(e, unlocked);
        return e;
    }
    struct Fight {
        Ecs::Entity Limb, Enemy, Collectable, UnlockedSkill, LockedSkill, EnemyTemplate, Bystander;
        // These three must go with the fight; the other four members must outlive it.
        std::vector<Ecs::Entity> Removed() const { return {Limb, Enemy, Collectable}; }
    };
    Fight MakeFight() {
        // The values follow the member order of Fight. The template keeps its DestroyTag on and is
        // still expected to survive, because of its TemplateTag, while the bystander carries none
        // of the three tags that the teardown looks for.
        return Fight{Live<AttackerLimbTag>(), Live<EnemyTag>(), Live<CollectableTag>(), Skill(true), Skill(false),
                     Manager().CreateEntity<Ecs::TemplateTag, EnemyTag, DestroyTag>(), Live<MoveStateTag>()};
    }
    bool Exists(Ecs::Entity e) { return Manager().Exists(e); }
    int Players() { return Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag>()).CalculateEntityCount(); }
    long Dyings() const {
        const std::vector<std::string> lines = dyingLog.Lines();
        // Compares whole lines, which works because the capture's pattern holds the bare message
        // with no time or level in front.
        return std::count(lines.begin(), lines.end(), "Dying...");
    }
    // This accessor and the next dereference the lookup directly, so they depend on SetUp having
    // added both systems.
    Systems::DestroyPlayerSystem& Removal() { return *world.World.GetExistingSystem<Systems::DestroyPlayerSystem>(); }
    Systems::PlayerMovementSystem& Mirror() { return *world.World.GetExistingSystem<Systems::PlayerMovementSystem>(); }

    Tests::SystemTestWorld world;
    Tests::LogCapture dyingLog{"%v"};
    std::vector<PlayerDyingEvent> heard;
    // Empty by default; a test sets it to act from inside the raise, while the end of the fight is
    // still being handled.
    std::function<void()> onDying;

private:
    EventBinding<PlayerDyingEvent> _binding;
};

// Gold is banked at each pickup, never at the player's death: the event carries 0 on every road,
// and on every road the player is gone in the frame the fight ends, so nothing the teardown leaves
// (drops of the enemies it removes among them) can be picked up and banked afterwards.
TEST_F(AfterPlayerDying, DeathAndLeavingOnRequestEachAnnounceTheEndOnceAndClearTheFight) {
    struct Road {
        const char* name;
        bool killed, requested;
        // 0 means the fight's entities are gone when the frame of the end finishes, 1 means they
        // are only marked by then and go in the following frame.
        int fightGoneAfter;  // frames after the end
    };
    const Road roads[] = {
        {"killed", true, false, 1},
        {"left on request", false, true, 0},
        {"left on request in the frame it is killed", true, true, 0},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        heard.clear();
        // The log keeps growing over the three roads, so each road counts from its own starting
        // point.
        const long dyingsBefore = Dyings();
        const Ecs::Entity player = Player(100.0f);
        const Fight fight = MakeFight();
        // The position is given to the movement system and not to the player's transform; the
        // event must report this one.
        Mirror().SetData(float3(2, 0, -3));
        // The player starts with DestroyTag on, so two quiet frames show that a healthy player is
        // spared and that nothing is announced early.
        world.Frame();
        world.Frame();
        ASSERT_TRUE(Exists(player));
        ASSERT_TRUE(heard.empty());

        // 150 against 100 leaves -50, so the kill does not depend on landing exactly on zero. On
        // the third road the request below joins it in the same frame, and the two causes must
        // still give one event.
        if (road.killed) Hit(player, 150.0f);
        if (road.requested) Removal().SetData();
        world.Frame();
        EXPECT_FALSE(Exists(player)) << "the remnant is freed in the frame of the end";
        EXPECT_EQ(Players(), 0);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].GoldValue, 0);
        EXPECT_EQ(heard[0].LastPosition, float3(2, 0, -3));
        EXPECT_EQ(Dyings() - dyingsBefore, 1);
        EXPECT_FALSE(world.IsEnabled<UnlockedSkillTag>(fight.UnlockedSkill));
        for (Ecs::Entity e : fight.Removed()) {
            if (road.fightGoneAfter == 0) EXPECT_FALSE(Exists(e));
            else EXPECT_TRUE(Exists(e) && world.IsEnabled<DestroyTag>(e)) << "marked now, removed next frame";
        }

        // One frame is enough to remove what was marked; the others would expose a second
        // announcement.
        for (int i = 0; i < 3; ++i) world.Frame();
        for (Ecs::Entity e : fight.Removed()) EXPECT_FALSE(Exists(e));
        EXPECT_FALSE(world.IsEnabled<UnlockedSkillTag>(fight.LockedSkill)) << "a locked skill stays locked";
        EXPECT_TRUE(Exists(fight.UnlockedSkill) && Exists(fight.LockedSkill)) << "skills are closed, not removed";
        EXPECT_TRUE(Exists(fight.EnemyTemplate)) << "templates stay for the next fight";
        EXPECT_TRUE(Exists(fight.Bystander));
        EXPECT_EQ(heard.size(), 1u) << "announced once";
        EXPECT_EQ(Dyings() - dyingsBefore, 1);
        // The roads share one world, so the four survivors are removed by hand before the next
        // road builds its own fight.
        Manager().DestroyEntity(fight.UnlockedSkill);
        Manager().DestroyEntity(fight.LockedSkill);
        Manager().DestroyEntity(fight.EnemyTemplate);
        Manager().DestroyEntity(fight.Bystander);
    }
}

TEST_F(AfterPlayerDying, APlayerWithNoLimbIsDestroyedInItsFirstFrame) {
    // A player whose equipped limbs add up to no health starts at 0: the health check does not
    // spare it, so the fight ends in its first frame.
    const Ecs::Entity player = Player(0.0f);
    const Fight fight = MakeFight();
    world.Frame();
    EXPECT_FALSE(Exists(player));
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(Dyings(), 1);
    // The first frame only has to end the fight; the entities it marked are checked after this
    // second one.
    world.Frame();
    for (Ecs::Entity e : fight.Removed()) EXPECT_FALSE(Exists(e));
}

TEST_F(AfterPlayerDying, AListenerThatFailsEndsItsRaiseButTheDeathIsStillFinishedOnce) {
    const Ecs::Entity player = Player(10.0f);
    const Fight fight = MakeFight();
    world.Frame();
    onDying = [] { throw std::runtime_error("the game-over panel is gone"); };
    // 10 from 10 leaves exactly 0, which already counts as dead.
    Hit(player, 10.0f);
    world.FrameAllowingErrors();

    const std::string errors = world.TakeErrors();
    EXPECT_NE(errors.find("the game-over panel is gone"), std::string::npos) << errors;
    // One line break means one reported error: the throw must not make other systems fail in the
    // same frame.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1);
    // The remains have to be freed even though the listener threw. If they stayed, the following
    // frames would find them and announce the death again.
    EXPECT_FALSE(Exists(player));
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(Dyings(), 1);
    world.Frame();
    world.Frame();
    EXPECT_EQ(heard.size(), 1u) << "not announced again every frame";
    for (Ecs::Entity e : fight.Removed()) EXPECT_FALSE(Exists(e));
}

TEST_F(AfterPlayerDying, AListenerMayChangeTheWorldAndTheTeardownTakesWhatItLeaves) {
    const Ecs::Entity player = Player(10.0f);
    const Fight fight = MakeFight();
    world.Frame();
    // Captured by reference and filled in only when the listener runs inside the next frame.
    Ecs::Entity dropped;
    onDying = [&] {
        // The enemy disappears during the raise and a new collectable appears. The teardown must
        // therefore look at the world after the listeners have run, or it would hold a dead entity
        // and miss the new one.
        Manager().DestroyEntity(fight.Enemy);
        dropped = Live<CollectableTag>();
    };
    Hit(player, 10.0f);
    world.Frame();
    EXPECT_EQ(heard.size(), 1u);
    ASSERT_TRUE(Exists(dropped));
    // The drop is created with DestroyTag off, so finding it on shows that the teardown reached it
    // in the same frame.
    EXPECT_TRUE(world.IsEnabled<DestroyTag>(dropped));
    world.Frame();
    EXPECT_FALSE(Exists(dropped));
    EXPECT_FALSE(Exists(fight.Limb));
}

TEST_F(AfterPlayerDying, OnlyThePlayersRemainsAnnounceADeath) {
    // An enemy's remains carry the same record, without the player's cleanup tag.
    const Ecs::Entity enemy = Manager().CreateEntity<EnemyTag, AfterDyingCleanupData, Ecs::LocalTransform>();
    // The cleanup component keeps the entity in existence after this call, which turns it into
    // remains.
    Manager().DestroyEntity(enemy);
    ASSERT_TRUE(Exists(enemy));
    // A living player carries both cleanup components, and its transform.
    const Ecs::Entity player = Player(50.0f);
    for (int i = 0; i < 3; ++i) world.Frame();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Dyings(), 0);
    EXPECT_TRUE(Exists(enemy)) << "left for its own finishing system";
    // Player() does not ask for this tag, so its presence shows that the living player really was
    // a candidate that had to be passed over.
    EXPECT_TRUE(Manager().HasComponent<PlayerCleanupTag>(player));
}

}  // namespace
