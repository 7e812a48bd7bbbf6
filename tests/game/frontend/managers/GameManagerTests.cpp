// The game manager on its own: level-ups of the shared experience container become LevelUpEvent,
// picks set its state, the pause panel's play and stop, and its instance.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/GameTypes.h"
#include "game/core/EventBinding.h"
#include "game/core/EventBus.h"
#include "game/core/factories/XpDataResourceFactory.h"
#include "game/core/helpers/ConstHelper.h"
#include "game/events/LevelUpEvent.h"
#include "game/events/PlayPauseGameEvent.h"
#include "game/events/SkillSelectedEvent.h"
#include "game/frontend/managers/GameManager.h"

namespace {

using namespace Velmora;
using namespace Velmora::EventBuses;
using Enums::GameStateType;
using Managers::GameManager;

// Fixture that listens on the event buses beside the manager. The tests never hand the manager the
// experience container; they add XP to it and watch what arrives in raised and told.
class GameManagerRoad : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        experience = Factories::XpDataResourceFactory(Helpers::ConstHelper::PlayerXpContainerPath).Create();
        ASSERT_NE(experience, nullptr);
        // The container is shared, so without this a test would start at the level an earlier one
        // reached. The tests count on the first level-up reporting level 2.
        experience->SetDefaultValues();
        levelUps.Add(EventBinding<LevelUpEvent>::WithArgsHandler::From<&GameManagerRoad::OnLevelUp>(this));
        playPauses.Add(EventBinding<PlayPauseGameEvent>::WithArgsHandler::From<&GameManagerRoad::OnPlayPause>(this));
        EventBus<LevelUpEvent>::Register(levelUps);
        EventBus<PlayPauseGameEvent>::Register(playPauses);
    }
    void TearDown() override {
        // The handlers are bound to this fixture object, so they must leave the buses before it is
        // destroyed.
        EventBus<LevelUpEvent>::Deregister(levelUps);
        EventBus<PlayPauseGameEvent>::Deregister(playPauses);
    }
    // Activates the object but runs no frame, so a test decides itself whether the manager has had
    // its first Update.
    GameManager& Make(const std::string& name = "GameManager") {
        Scenes::SceneObject& object = runtime.CreateObject(scene, name);
        GameManager& game = object.AddComponent<GameManager>();
        runtime.Activate(object);
        return game;
    }
    // Adds the full MaxXp as it stands at the moment of the call, which is enough for the next
    // level.
    void LevelUp() { experience->SumXp(experience->MaxXp()); }
    static void Pick() { EventBus<SkillSelectedEvent>::Raise(SkillSelectedEvent{{}, GameStateType::Play}); }
    void OnLevelUp(LevelUpEvent event) { raised.push_back(event); }
    void OnPlayPause(PlayPauseGameEvent event) { told.push_back(event.GameState); }

    std::shared_ptr<Abstracts::DataContainers::IXpDataContainer> experience;
    Scenes::SceneRuntime runtime;
    // Initialised from runtime, so it has to stay declared after it.
    Scenes::Scene& scene = runtime.CreateScene("Game");
    EventBinding<LevelUpEvent> levelUps;
    EventBinding<PlayPauseGameEvent> playPauses;
    std::vector<LevelUpEvent> raised;
    std::vector<GameStateType> told;
};

// Two levels in one frame of pick-ups: the second waits for the first one's pick and comes in the
// frame after it, so each level gets a choice of its own.
TEST_F(GameManagerRoad, EachLevelReachedRaisesOneLevelUpWithThatLevelAndPauses) {
    GameManager& game = Make();
    runtime.Update();
    EXPECT_EQ(game.GameState(), GameStateType::Play);
    LevelUp();
    LevelUp();
    // XP that reaches no further level must not raise anything, even with a level already waiting.
    experience->SumXp(1);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].Level, 2);
    EXPECT_EQ(raised[0].GameState, GameStateType::Pause);
    EXPECT_EQ(game.GameState(), GameStateType::Pause);
    runtime.Update();
    EXPECT_EQ(raised.size(), 1u) << "the second level waits while the first pick is pending";

    Pick();
    EXPECT_EQ(game.GameState(), GameStateType::Play);
    EXPECT_FALSE(game.IsWaitingForSkillPick());
    EXPECT_EQ(raised.size(), 1u) << "not inside the pick, whose skill is still being applied";
    runtime.Update();
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[1].Level, 3);
    EXPECT_EQ(game.GameState(), GameStateType::Pause);
    EXPECT_TRUE(game.IsWaitingForSkillPick());

    // No level is waiting any more, so the update after this pick leaves the game in Play.
    Pick();
    runtime.Update();
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_EQ(game.GameState(), GameStateType::Play);
}

TEST_F(GameManagerRoad, BeforeItsFirstFrameItPlaysWhateverCameBefore) {
    GameManager& game = Make();
    // The manager listens from activation on, so this level-up pauses the game before any frame
    // has run. The first Update then sets Play again, silently.
    LevelUp();
    EXPECT_EQ(game.GameState(), GameStateType::Pause);
    runtime.Update();
    EXPECT_EQ(game.GameState(), GameStateType::Play);
    EXPECT_TRUE(told.empty()) << "nothing is raised for it";
}

TEST_F(GameManagerRoad, StopAndPlayTellThePanelsRoadAndAPendingPickKeepsItHalted) {
    GameManager& game = Make();
    runtime.Update();
    game.StopGame();
    // A repeated stop is raised again, not swallowed, which is why Pause is expected twice.
    game.StopGame();
    game.PlayGame();
    EXPECT_EQ(told, (std::vector<GameStateType>{GameStateType::Pause, GameStateType::Pause, GameStateType::Play}));

    told.clear();
    LevelUp();
    game.StopGame();
    // The open skill choice blocks this call completely: the state stays Pause and no event goes
    // out. After the pick the same call works again.
    game.PlayGame();
    EXPECT_EQ(told, std::vector<GameStateType>{GameStateType::Pause}) << "no Play while the skill choice is open";
    EXPECT_EQ(game.GameState(), GameStateType::Pause);
    Pick();
    game.StopGame();
    game.PlayGame();
    EXPECT_EQ(game.GameState(), GameStateType::Play);
}

TEST_F(GameManagerRoad, ADisabledManagerHearsNeitherLevelUpsNorPicks) {
    GameManager& game = Make();
    runtime.Update();
    game.SetEnabled(false);
    LevelUp();
    EXPECT_TRUE(raised.empty());
    // Direct calls still work on a disabled manager. The pick that follows carries Play but goes
    // unheard, so the state stays at Pause.
    game.StopGame();
    Pick();
    EXPECT_EQ(game.GameState(), GameStateType::Pause);
    // The level reached while disabled is not made up for: only the one after this line is raised.
    game.SetEnabled(true);
    LevelUp();
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(GameManagerRoad, TheInstanceIsTheNewestManagerAndNoneOnceItIsDestroyed) {
    EXPECT_EQ(GameManager::Instance(), nullptr);
    GameManager& first = Make("First");
    EXPECT_EQ(GameManager::Instance(), &first);
    GameManager& second = Make("Second");
    EXPECT_EQ(GameManager::Instance(), &second);
    runtime.Destroy(second.Owner());
    // Ends the frame so that the destruction is carried out before the instance is checked.
    runtime.EndOfFrame();
    EXPECT_EQ(GameManager::Instance(), nullptr) << "a destroyed manager is no instance, and the first was replaced";
    LevelUp();
    EXPECT_EQ(raised.size(), 1u) << "the first still listens";
}

}  // namespace
