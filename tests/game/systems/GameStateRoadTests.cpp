/*
 * Drives play and pause through real frames and checks that entities, the game state singleton and
 * the rest of the simulation agree. Events raised on the static bus, or a direct `SetValues` call,
 * reach the check system; the singleton's state and its changed flag then lead to the entities'
 * two enableable tags being switched. The fixture runs one frame before any test body, because the
 * check system subscribes only at its first update and earlier events would be lost. The singleton
 * is baked separately, so a test can also raise a change before it exists.
 */
#include <gtest/gtest.h>

#include "engine/ecs/SystemState.h"
#include "engine/ecs/World.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneRuntime.h"
#include "game/GameSystems.h"
#include "game/GameTypes.h"
#include "game/authorings/GameManagerAuthoring.h"
#include "game/components/GameStateComponents.h"
#include "game/core/EventBus.h"
#include "game/events/LevelUpEvent.h"
#include "game/events/PlayPauseGameEvent.h"
#include "game/events/SkillSelectedEvent.h"
#include "game/systems/state/GameManagerCheckSystem.h"
#include "game/systems/state/SetGameManagerDataSystem.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Enums::GameStateType;
using EventBuses::EventBus;

// Counts the playing entities from inside the simulation group, after the fixed-step group, so a
// test can see what the rest of the frame's simulation sees.
struct PlayingProbeSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<Ecs::FixedStepSimulationSystemGroup>;
    // Static, so a test reads it without looking up the system, and so it also outlives each
    // world. Minus one means that no probe has updated yet; each update overwrites the value.
    static inline int SeenPlaying = -1;
    void OnUpdate(Ecs::SystemState& state) {
        // The query wants the play tag on and the pause tag off, so an entity with both on is not
        // counted: 1000 playing entities and one fresh one give 1000.
        SeenPlaying = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayStateTag>().WithDisabled<PauseStateTag>())
                          .CalculateEntityCount();
    }
};

class GameStateRoad : public ::testing::Test {
protected:
    // Leaves a world whose check system is already subscribed, but with no game state singleton in
    // it. Tests that need the singleton call `BakeGameManager` themselves.
    void SetUp() override {
        // The road alone: the start-up systems would sort fresh entities into play.
        Ecs::SystemRegistry registry;
        registry.Add<Systems::GameManagerCheckSystem>().Add<Systems::SetGameManagerDataSystem>().Add<PlayingProbeSystem>();
        world.CreateSystems(registry);
        // The check system subscribes when it starts running, at its first update.
        Frame();
    }

    // Runs the real authoring through the baker instead of building the singleton by hand, so the
    // tests start from the state the game would bake. Call it once per test: the singleton lookup
    // at the end expects exactly one.
    void BakeGameManager() {
        RegisterGameTypes();
        Scenes::Scene& scene = scenes.CreateScene("Game");
        scenes.CreateObject(scene, "GameManager").AddComponent<Authorings::GameManagerAuthoring>();
        Scenes::SceneBaker(Manager()).Bake(scene);
        gameManager = Manager().GetSingletonEntity<GameStateData>();
    }

    // Both tags are present on the entity whatever the arguments; only their enabled bits differ.
    // Passing true for both makes a fresh entity, one not yet sorted into play or pause.
    Ecs::Entity Spawn(bool play, bool pause) {
        const Ecs::Entity e = Manager().CreateEntity<PlayStateTag, PauseStateTag>();
        Manager().SetComponentEnabled<PlayStateTag>(e, play);
        Manager().SetComponentEnabled<PauseStateTag>(e, pause);
        return e;
    }

    // Checks both tags, not just one. A fresh entity with both on is neither playing nor paused,
    // so a false result here does not imply `IsPaused`.
    bool IsPlaying(Ecs::Entity e) {
        return Manager().IsComponentEnabled<PlayStateTag>(e) && !Manager().IsComponentEnabled<PauseStateTag>(e);
    }
    bool IsPaused(Ecs::Entity e) {
        return !Manager().IsComponentEnabled<PlayStateTag>(e) && Manager().IsComponentEnabled<PauseStateTag>(e);
    }
    GameStateData State() { return Manager().GetSingleton<GameStateData>(); }
    Ecs::EntityManager& Manager() { return world.EntityManager(); }

    // The clock moves before the update, so the first frame runs at 1/30 of a second and not at
    // zero.
    void Frame() {
        world.SetTime(elapsed += 1.0 / 30.0, 1.0f / 30.0f);
        world.Update();
    }

    // Needs no fixture state because the bus is reached through its type, not through a world. The
    // empty braces initialise the event's first part, ahead of the state.
    static void Raise(GameStateType state) { EventBus<EventBuses::PlayPauseGameEvent>::Raise({{}, state}); }

    Ecs::World world;
    Scenes::SceneRuntime scenes;
    Ecs::Entity gameManager;
    double elapsed = 0;
};

TEST_F(GameStateRoad, BakedSingletonStartsInPlayWithoutTransform) {
    BakeGameManager();
    EXPECT_EQ(State().GameStateType, GameStateType::Play);
    EXPECT_FALSE(State().IsStateChanged);
    EXPECT_FALSE(Manager().HasComponent<Ecs::LocalTransform>(gameManager));
    EXPECT_FALSE(Manager().HasComponent<Ecs::LocalToWorld>(gameManager));
}

// Uses many entities plus one fresh one, to show that the switch covers the whole set in one frame
// and still leaves the unsorted entity alone in both directions.
TEST_F(GameStateRoad, PauseAndResumeSwitchEveryEntityWithinTheFrame) {
    BakeGameManager();
    std::vector<Ecs::Entity> playing;
    for (int i = 0; i < 1000; ++i) playing.push_back(Spawn(true, false));
    const Ecs::Entity fresh = Spawn(true, true);
    Frame();

    Raise(GameStateType::Pause);
    Frame();
    // The probe ran inside the frame that took the event, so zero proves the switch was done
    // before the later simulation systems looked, not merely by the end of the frame.
    EXPECT_EQ(PlayingProbeSystem::SeenPlaying, 0);
    for (Ecs::Entity e : playing) ASSERT_TRUE(IsPaused(e));
    EXPECT_TRUE(Manager().IsComponentEnabled<PlayStateTag>(fresh) && Manager().IsComponentEnabled<PauseStateTag>(fresh));
    EXPECT_EQ(State().GameStateType, GameStateType::Pause);
    // The flag lives within a frame: it is down again once the change has been applied, otherwise
    // the next frame would see a change that is not there.
    EXPECT_FALSE(State().IsStateChanged);

    Raise(GameStateType::Play);
    Frame();
    EXPECT_EQ(PlayingProbeSystem::SeenPlaying, 1000);
    for (Ecs::Entity e : playing) ASSERT_TRUE(IsPlaying(e));
    EXPECT_TRUE(Manager().IsComponentEnabled<PlayStateTag>(fresh) && Manager().IsComponentEnabled<PauseStateTag>(fresh));
}

// Only the last event before an update counts. In the third case pause, pause, play, pause ends
// paused; in the second, pause then play ends where it began, so the entity never leaves play.
TEST_F(GameStateRoad, EventsBetweenUpdatesCollapseIntoTheLast) {
    struct Case {
        std::vector<GameStateType> raised;
        bool endsPaused;
    };
    const Case cases[] = {
        {{GameStateType::Play, GameStateType::Pause}, true},
        {{GameStateType::Pause, GameStateType::Play}, false},
        {{GameStateType::Pause, GameStateType::Pause, GameStateType::Play, GameStateType::Pause}, true},
    };
    BakeGameManager();
    const Ecs::Entity e = Spawn(true, false);
    for (const Case& c : cases) {
        for (GameStateType state : c.raised) Raise(state);
        Frame();
        EXPECT_EQ(IsPaused(e), c.endsPaused);
        EXPECT_FALSE(State().IsStateChanged);
        // Puts the shared entity and singleton back into play, since each case assumes that start.
        // The assertion below stops the test if the reset fails, so that one bad case does not
        // spoil the next.
        Raise(GameStateType::Play);
        Frame();
        ASSERT_TRUE(IsPlaying(e));
    }
}

// The level-up and skill events carry their own target state, and that alone decides. Level 0 is
// included to show that the number is not used as a condition.
TEST_F(GameStateRoad, LevelUpPausesAndSkillPickResumesWhateverTheLevel) {
    BakeGameManager();
    const Ecs::Entity e = Spawn(true, false);
    for (int level : {2, 7, 0}) {
        EventBus<EventBuses::LevelUpEvent>::Raise({{}, level, GameStateType::Pause});
        Frame();
        EXPECT_TRUE(IsPaused(e)) << "level " << level;
        EventBus<EventBuses::SkillSelectedEvent>::Raise({{}, GameStateType::Play});
        Frame();
        EXPECT_TRUE(IsPlaying(e)) << "level " << level;
    }
}

TEST_F(GameStateRoad, TheStateAlreadyHeldChangesNothing) {
    BakeGameManager();
    const Ecs::Entity paused = Spawn(false, true);
    Raise(GameStateType::Play);
    // The phases are run one by one so the flag can be read between them. After a whole frame it
    // would be down in either case and the check would prove nothing.
    world.UpdateInitialization();
    EXPECT_FALSE(State().IsStateChanged);
    world.UpdateSimulation();
    world.UpdatePresentation();
    // An unchanged state must not wake entities that happen to be paused.
    EXPECT_TRUE(IsPaused(paused));
}

// The singleton still records the pause although no entity qualifies for the switch, so a later
// play event counts as a real change.
TEST_F(GameStateRoad, PauseWithNothingPlayingTouchesNothing) {
    BakeGameManager();
    const Ecs::Entity paused = Spawn(false, true);
    const Ecs::Entity fresh = Spawn(true, true);
    Raise(GameStateType::Pause);
    Frame();
    EXPECT_TRUE(IsPaused(paused));
    EXPECT_TRUE(Manager().IsComponentEnabled<PlayStateTag>(fresh) && Manager().IsComponentEnabled<PauseStateTag>(fresh));
    EXPECT_EQ(State().GameStateType, GameStateType::Pause);
}

// The event is raised with no singleton to write to and must survive two frames. Once baked, the
// singleton starts in play, so the held pause is a change and takes effect in the next frame.
TEST_F(GameStateRoad, AChangeWaitsForTheSingletonToExist) {
    const Ecs::Entity e = Spawn(true, false);
    Raise(GameStateType::Pause);
    Frame();
    Frame();
    EXPECT_TRUE(IsPlaying(e));

    BakeGameManager();
    Frame();
    EXPECT_TRUE(IsPaused(e));
    EXPECT_EQ(State().GameStateType, GameStateType::Pause);
}

// Covers the direct route: a call on the system itself is picked up at the next update, just as a
// raised event is.
TEST_F(GameStateRoad, SetValuesActsLikeAnEvent) {
    BakeGameManager();
    const Ecs::Entity e = Spawn(true, false);
    Frame();
    world.GetExistingSystem<Systems::GameManagerCheckSystem>()->SetValues(GameStateType::Pause);
    Frame();
    EXPECT_TRUE(IsPaused(e));
}

// Stands outside the fixture because the world must die before the test ends. There are no
// expectations: the test passes when the three raises return without calling into the destroyed
// system.
TEST(GameStateRoadLifetime, ADestroyedWorldLeavesNoBindingBehind) {
    {
        // The inner scope ends the world's life before the raises below. The update inside it
        // matters, because without it the check system would not have subscribed and there would
        // be no binding to remove.
        Ecs::World world;
        Ecs::SystemRegistry registry;
        RegisterGameSystems(registry);
        world.CreateSystems(registry);
        world.Update();
    }
    // The check system registered on its first update; raising after the world is gone must not
    // reach it.
    EventBus<EventBuses::PlayPauseGameEvent>::Raise({{}, GameStateType::Pause});
    EventBus<EventBuses::LevelUpEvent>::Raise({{}, 3, GameStateType::Pause});
    EventBus<EventBuses::SkillSelectedEvent>::Raise({{}, GameStateType::Play});
}

}  // namespace
