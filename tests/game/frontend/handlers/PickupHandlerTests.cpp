/*
 * Raises pick-up events on the bus and checks that the experience and gold handlers act on them
 * exactly as long as they live. The plain cases build handlers as locals, so a block's end decides
 * when they stop listening; the scene cases get them from the player's controller in a loaded
 * scene and also count the sounds started. Experience goes into one container loaded from a fixed
 * resource path, gold into the MainCurrency preference as decimal text. A new experience handler
 * resets the container, while a new gold handler goes on from the saved total.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Resources.h"
#include "game/core/EventBinding.h"
#include "game/core/EventBus.h"
#include "game/core/containers/XpDataContainerSO.h"
#include "game/core/helpers/ConstHelper.h"
#include "game/events/ExpCollectableEvent.h"
#include "game/events/GoldCollectableEvent.h"
#include "game/events/UpdateCurrencyEvent.h"
#include "game/frontend/handlers/HandlerTypes.h"
#include "game/frontend/handlers/PlayerGoldHandler.h"
#include "game/frontend/handlers/PlayerXpHandler.h"
#include "game/frontend/sound/SoundManager.h"
#include "support/LogCapture.h"
#include "support/TempPreferences.h"
#include "tests/game/frontend/sound/SoundTestWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::EventBuses;
using DataContainers::XpDataContainerSO;
using Enums::SoundType;
using Handlers::PlayerGoldHandler;
using Handlers::PlayerXpHandler;

// The empty braces stand for the event's base; position, amount and sound follow. The cases read
// the results straight after the call, so they depend on Raise delivering before it returns.
void PickUpXp(int32_t xp) { EventBus<ExpCollectableEvent>::Raise(ExpCollectableEvent{{}, float3(1, 0, 2), xp, SoundType::ExperienceCollect}); }
void PickUpGold(int32_t gold) { EventBus<GoldCollectableEvent>::Raise(GoldCollectableEvent{{}, float3(1, 0, 2), gold, SoundType::GoldCollect}); }

// The cases depend on this load giving the very object the handler works on: what a handler adds
// must show through the pointer returned here.
std::shared_ptr<XpDataContainerSO> SharedContainer() {
    return Scenes::Resources::Load<XpDataContainerSO>(Helpers::ConstHelper::PlayerXpContainerPath);
}

class PickupHandlers : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Handlers::RegisterHandlerTypes(); }

    Tests::TempPreferences prefs;
};

TEST_F(PickupHandlers, AnExperienceHandlerStartsTheFightAtTheDefaultsAndCountsEachPickUp) {
    const std::shared_ptr<XpDataContainerSO> container = SharedContainer();
    // 9 stays below the 10 a first level needs; 10 more passes it, so the container stands at
    // level 2 before the handler exists.
    container->SumXp(9);
    container->SumXp(10);  // a level from an earlier fight
    ASSERT_EQ(container->CurrentLevel(), 2);

    PlayerXpHandler handler;
    EXPECT_EQ(container->CurrentLevel(), 1);
    EXPECT_EQ(container->MaxXp(), 10);
    EXPECT_EQ(container->CurrentXp(), 0);
    PickUpXp(4);
    // 4 + 7 = 11 reaches the level's 10. The level goes up and the experience returns to 0: the 1
    // left over is not carried on.
    PickUpXp(7);
    EXPECT_EQ(container->CurrentLevel(), 2);
    EXPECT_EQ(container->CurrentXp(), 0);
    PickUpXp(5);
    EXPECT_EQ(container->CurrentXp(), 5);
}

TEST_F(PickupHandlers, AGoneHandlerCountsNothingSoANewOneNeverCountsAPickUpTwice) {
    const std::shared_ptr<XpDataContainerSO> container = SharedContainer();
    prefs.Store().SetString("MainCurrency", "100");
    {
        PlayerXpHandler xp;
        PlayerGoldHandler gold;
        PickUpXp(3);
        PickUpGold(1);
    }
    // Both handlers ended with the block, so these two leave the 3 experience and the 101 gold as
    // they were.
    PickUpXp(3);
    PickUpGold(1);
    EXPECT_EQ(container->CurrentXp(), 3);
    EXPECT_EQ(prefs.Store().GetString("MainCurrency"), "101");

    PlayerXpHandler xp;
    PlayerGoldHandler gold;
    // The reset drops the earlier 3, so 2 is left; counted twice it would be 4. Gold has no reset:
    // 101 + 4 = 105, or 109 if counted twice.
    PickUpXp(2);
    PickUpGold(4);
    EXPECT_EQ(container->CurrentXp(), 2) << "the new handler reset the container and counted once";
    EXPECT_EQ(prefs.Store().GetString("MainCurrency"), "105");
}

TEST_F(PickupHandlers, GoldIsBankedAtEveryPickUpAndEachNewTotalAnnounced) {
    prefs.Store().SetString("MainCurrency", "100");
    std::vector<int32_t> totals;
    EventBinding<UpdateCurrencyEvent> binding;
    binding.Add(EventBinding<UpdateCurrencyEvent>::WithArgsHandler::FromCallable(
        [&](std::shared_ptr<UpdateCurrencyEvent> e) { totals.push_back(e->Amount); }));
    EventBus<UpdateCurrencyEvent>::Register(binding);

    PlayerGoldHandler handler;
    PickUpGold(5);
    EXPECT_EQ(prefs.Store().GetString("MainCurrency"), "105");
    PickUpGold(5);
    PickUpGold(0);  // the teardown's uncollected gold: worth nothing, still announced
    EXPECT_EQ(prefs.Store().GetString("MainCurrency"), "110");
    EXPECT_EQ(totals, (std::vector<int32_t>{105, 110, 110}));
    // The callback writes to totals by reference, so the binding leaves the bus while both still
    // exist. The checks above are EXPECTs, which do not leave the function, so this line is
    // reached even when one fails.
    EventBus<UpdateCurrencyEvent>::Deregister(binding);
}

// The fight scene with its sound manager and the handlers' owner, the player's controller, in an
// asset tree of its own.
class PickupHandlersInTheScene : public ::testing::Test {
protected:
    void SetUp() override {
        world.assets.Write("Resources/Move.json", R"({"type": "PlayerMovementSettings"})");
        world.assets.Write("Scenes/Game.json", R"({ "name": "Game", "objects": [
            { "name": "SoundManager", "components": [ { "type": "SoundManager", "soundData": { "asset": "Sounds/Table" } } ] },
            { "name": "Player", "components": [ { "type": "Rigidbody", "UseGravity": false },
              { "type": "PlayerController", "_movementSettingsScriptable": { "asset": "Move" } } ] } ] })");
    }

    Tests::SoundSupport::SoundWorld world;
};

TEST_F(PickupHandlersInTheScene, TheOwnerCountsAndSoundsPickUpsWhileItsSceneIsLoaded) {
    // The 6 differs from the 10 seen in the plain cases, so finding it as the maximum shows the
    // value came from this file. The file has to be there before the scene loads.
    world.assets.Write("Resources/DataContainers/XpContainers/PlayerXpDataContainer.json",
                       R"({"type": "XpDataContainerSO", "_defaultMaxXp": 6})");
    world.Load("Game");
    const std::shared_ptr<XpDataContainerSO> container = SharedContainer();
    EXPECT_EQ(container->MaxXp(), 6) << "the owner's experience handler reset the scene's container";

    PickUpXp(2);
    PickUpGold(3);
    EXPECT_EQ(container->CurrentXp(), 2);
    EXPECT_EQ(world.store->GetString("MainCurrency"), "3");
    EXPECT_EQ(world.Started("Test/Xp"), 1);
    EXPECT_EQ(world.Started("Test/Gold"), 1);

    // Loading another scene takes the player away and its handlers with it, so the pick-ups below
    // must leave both totals unchanged.
    world.Load("Menu");
    PickUpXp(2);
    PickUpGold(3);
    EXPECT_EQ(container->CurrentXp(), 2);
    EXPECT_EQ(world.store->GetString("MainCurrency"), "3");
}

// The first fight's player goes with its scene, and its handlers with it: a pick-up of the second
// fight counts once.
TEST_F(PickupHandlersInTheScene, ASecondFightCountsEachPickUpOnce) {
    world.assets.Write("Resources/DataContainers/XpContainers/PlayerXpDataContainer.json",
                       R"({"type": "XpDataContainerSO", "_defaultMaxXp": 50})");
    world.Load("Game");
    PickUpXp(4);
    // The container still holds the first fight's 4 until the new player's handler resets it.
    world.Load("Game");
    const std::shared_ptr<XpDataContainerSO> container = SharedContainer();
    EXPECT_EQ(container->CurrentXp(), 0) << "the second fight starts afresh";
    PickUpXp(2);
    PickUpGold(3);
    EXPECT_EQ(container->CurrentXp(), 2);
    EXPECT_EQ(world.store->GetString("MainCurrency"), "3");
    // The sound count runs over both fights, one experience pick-up in each; a listener left from
    // the first fight would make it 3.
    EXPECT_EQ(world.Started("Test/Xp"), 2);
    EXPECT_EQ(world.Started("Test/Gold"), 1);
}

TEST_F(PickupHandlersInTheScene, WithoutAContainerPickUpsStillSoundAndTheGapIsLoggedOnce) {
    // Capture starts before the load, so a complaint made while the player is being created is
    // counted as well.
    Tests::LogCapture log("%l: %v");
    world.Load("Game");
    PickUpXp(2);
    PickUpXp(2);
    EXPECT_EQ(world.Started("Test/Xp"), 2);
    int errors = 0;
    // A search limited to position 0 is a starts-with test; the capture format puts the level
    // first, so only errors that begin with the handler's name count.
    for (const std::string& line : log.Lines()) errors += line.rfind("error: PlayerXpHandler", 0) == 0 ? 1 : 0;
    EXPECT_EQ(errors, 1);
}

}  // namespace
