// The Game scene's player as a fight runs it (scene side, scene physics, input and interface, the
// entity world): its limbs come from the saved limb areas, the on-screen joystick, the keys and a
// gamepad move its body, a level-up or a pause freezes it until a pick or play, and its death
// throws the limbs off and ends all movement.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/VirtualGamepad.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scenephysics/Rigidbody.h"
#include "game/GameTypes.h"
#include "game/app/GameSession.h"
#include "game/components/CombatComponents.h"
#include "game/components/LimbComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/core/EventBinding.h"
#include "game/core/EventBus.h"
#include "game/core/factories/XpDataResourceFactory.h"
#include "game/core/helpers/ConstHelper.h"
#include "game/events/ItemCollectableEvent.h"
#include "game/events/PlayPauseGameEvent.h"
#include "game/events/PlayerDyingEvent.h"
#include "game/frontend/BaseAttackLimbController.h"
#include "game/frontend/movement/RigidbodyMovement.h"
#include "game/frontend/player/JoystickHandController.h"
#include "game/frontend/player/PlayerController.h"
#include "game/systems/spawning/EnemySpawnSystem.h"
#include "tests/support/LimbAreaSeeds.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempPreferences.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Controllers::PlayerController;
using EventBuses::EventBinding;
using EventBuses::EventBus;

// The step of each simulated frame, so frame counts read as time: Run(30) is one second and
// Run(20) two thirds of one.
constexpr float Frame = 1.0f / 30.0f;
// Pointer positions in these tests are pixels of this screen, with y growing downwards, so
// anything below y = 360 is its lower half.
const float2 Screen{1280.0f, 720.0f};

class PlayerInTheFight : public ::testing::Test {
protected:
    // A plain method rather than SetUp, because a test may choose its own seeds and they must be
    // stored before the scene loads. Each test of this fixture calls it first; the helpers below
    // dereference the session it makes.
    void Start(const std::vector<Tests::LimbAreaSeed>& seeds = Tests::TwoBladesAndAMortar()) {
        RegisterGameTypes();
        Tests::SeedLimbAreas(seeds);
        session = std::make_unique<GameSession>(true);
        session->Services.GetInput().SetScreenSize(Screen);
        // By now the types are registered, the seeds are in the preferences and the screen has its
        // size, so the scene finds all three when it loads.
        session->Load("Game");
        // Only the player: nothing else hurts it or stands in its way.
        session->World.GetExistingSystemState<Systems::EnemySpawnSystem>()->Enabled = false;
        // The handler holds a pointer to this fixture and counts how often the event comes, so a
        // test can tell one death from a repeated one.
        dying.Add(EventBinding<EventBuses::PlayerDyingEvent>::WithoutArgsHandler::FromCallable([this] { ++deaths; }));
        EventBus<EventBuses::PlayerDyingEvent>::Register(dying);
        // Two frames, about 0.07 s, let the scene settle before a test looks at it. That is still
        // far short of the limbs' hand-over delay, so limb objects exist by then but limb entities
        // do not.
        Run(2);
    }
    // The bus is reached through its type and not through the session, so it outlives the test.
    // The binding has to leave it before the fixture that its handler points to is destroyed.
    void TearDown() override {
        EventBus<EventBuses::PlayerDyingEvent>::Deregister(dying);
        session.reset();
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) session->Loop.RunFrame(Frame);
    }
    Scenes::SceneObject& Body() { return *session->Scenes.FindObject("Player"); }
    // The body and its controller are looked up again on each call, so the tests keep no reference
    // to them from before a change in the scene.
    PlayerController& Controller() { return *Body().GetComponent<PlayerController>(); }
    // Holds only while the controller's mover is a RigidbodyMovement; the cast gives null for
    // another kind of mover, and the result is dereferenced at once.
    Movements::RigidbodyMovement& Mover() { return *dynamic_cast<Movements::RigidbodyMovement*>(Controller().Mover()); }
    float3 At() { return Body().GetTransform().Position(); }
    Input::InputSystem& Input() { return session->Services.GetInput(); }
    // How far the body goes in `frames` while `key` is held.
    float3 Holding(Input::Key key, int frames) {
        // The result is end minus start, so its sign gives the direction. No frame runs after the
        // key is let go: the body keeps its speed, and a following call or Run starts with it.
        const float3 from = At();
        Input().GetKeyboard().SetKey(key, true);
        Run(frames);
        Input().GetKeyboard().SetKey(key, false);
        return At() - from;
    }
    Ecs::EntityManager& Manager() { return session->World.EntityManager(); }
    int LimbEntities() { return Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<AttackerLimbTag>()).CalculateEntityCount(); }
    // Gives the first child of the area's object. An area that is absent and one that is empty
    // both give nullptr, so a test that reads a limb's name must know that the area is filled.
    Scenes::SceneObject* LimbOn(int area) {
        Scenes::SceneObject* object = Body().FindChild("LimbArea_" + std::to_string(area));
        auto children = object ? object->ChildObjects() : std::vector<Scenes::SceneObject*>{};
        return children.empty() ? nullptr : children.front();
    }
    // Counts lines that contain the text, not occurrences: a line that holds it twice counts once.
    int Logged(const std::string& text) const {
        int count = 0;
        for (const std::string& line : log.Lines()) count += line.find(text) != std::string::npos;
        return count;
    }

    // The pattern puts the level before the message, which is why tests can search for "warning:
    // ..." or for a line that starts with "error". Declared ahead of the session, so it is already
    // listening when the session is made.
    Tests::LogCapture log{"%l: %v"};
    Tests::TempPreferences preferences;
    std::unique_ptr<GameSession> session;
    EventBinding<EventBuses::PlayerDyingEvent> dying;
    int deaths = 0;
};

TEST_F(PlayerInTheFight, TheSavedAreasBuildTheLimbsWhoseHealthIsThePlayersAndASkippedRecordIsKept) {
    std::vector<Tests::LimbAreaSeed> seeds = Tests::TwoBladesAndAMortar();
    // The three seeds fill areas 0 to 2, so this fourth record goes to the one area left over,
    // with a path that leads to no item.
    seeds.push_back({"LimbArea_3", "Items/Melee/Gone", 1});
    Start(seeds);

    EXPECT_EQ(LimbOn(0)->Name(), "Blade");
    EXPECT_EQ(LimbOn(1)->Name(), "Blade");
    EXPECT_EQ(LimbOn(2)->Name(), "Mortar");
    EXPECT_EQ(LimbOn(3), nullptr);
    // The bad record gives one warning of its own, and its area is then reported as empty like one
    // without a record.
    EXPECT_EQ(Logged("warning: Limb area 'LimbArea_3': its saved item \"Items/Melee/Gone\" is no item asset"), 1);
    EXPECT_EQ(Logged("Limb Area empty"), 1);
    // The stored text is compared whole: a record that cannot be used now must neither be erased
    // nor rewritten by the load.
    EXPECT_EQ(preferences.Store().GetString("LimbArea_3"), R"({"Path":"Items/Melee/Gone","itemLevel":1})");

    const Ecs::Entity player = Manager().GetSingletonEntity<PlayerTag>();
    // The expected health is that of the three seeds alone, so the skipped record adds nothing to
    // it.
    EXPECT_EQ(Manager().GetComponentData<HealthData>(player).MaxHealth, Tests::TwoBladesAndAMortarHealth);
    EXPECT_EQ(Manager().GetComponentData<HealthData>(player).CurrentHealth, Tests::TwoBladesAndAMortarHealth);
    EXPECT_EQ(LimbEntities(), 0) << "a limb waits a second before its entity is made";
    // The division is cut to a whole number, so the three extra frames cover rounding. With a
    // delay of 1 s it gives about 30, and the run lasts about 33 frames.
    Run(int(Controllers::BaseAttackLimbController::HandOverDelay / Frame) + 3);
    EXPECT_EQ(LimbEntities(), 3);
    EXPECT_EQ(deaths, 0);
}

TEST_F(PlayerInTheFight, WithoutSavedAreasNoLimbIsBuiltAndThePlayerHasNothingToLiveOn) {
    Start({});
    EXPECT_EQ(Logged("Limb Area empty"), 4);
    for (int area = 0; area < 4; ++area) EXPECT_EQ(LimbOn(area), nullptr) << area;
    // 40 frames are about 1.3 s, longer than a limb waits for its entity, so a limb built by
    // mistake would show up in the count. One death over all these frames also means that it is
    // not raised again each frame.
    Run(40);
    EXPECT_EQ(LimbEntities(), 0);
    EXPECT_EQ(deaths, 1);
}

TEST_F(PlayerInTheFight, TheKeysAGamepadAndADragOnTheJoystickMoveTheBody) {
    Start();
    // D pushes towards +x. The narrow bound on z shows that the key does not move the body
    // sideways.
    const float3 right = Holding(Input::Key::D, 20);
    EXPECT_GT(right.x, 1.0f);
    EXPECT_NEAR(right.z, 0.0f, 0.05f);
    // Only z is checked, since the body may still be sliding along x from the hold before.
    const float3 up = Holding(Input::Key::UpArrow, 20);
    EXPECT_GT(up.z, 1.0f);
    Run(30);  // the drag stops it

    {
        // The pad exists only inside this block, so it is gone before the mouse drag starts.
        Input::VirtualGamepad pad(Input());
        const float3 from = At();
        pad->SetStick(Input::GamepadStick::Left, {-1.0f, 0.0f});
        Run(20);
        EXPECT_LT(At().x - from.x, -1.0f);
        // Centring the stick and waiting a second brings the body to rest; left-over speed along x
        // would spoil the drag's check that x hardly changes.
        pad->SetStick(Input::GamepadStick::Left, {0.0f, 0.0f});
        Run(30);
    }

    // A drag from the lower half of the screen, downwards: the body goes towards -z, and the
    // joystick's hand shows while the pointer is held.
    Scenes::SceneObject& hand = *session->Scenes.FindObject("JoystickCanvas")->FindChild("Hand");
    EXPECT_FALSE(hand.ActiveSelf());
    Input::Mouse& mouse = Input().GetMouse();
    const float3 from = At();
    mouse.SetPosition({640.0f, 560.0f});
    mouse.SetButton(Input::MouseButton::Left, true);
    // This frame lets the press register at y = 560. The later move to 700 is then a drag of 140
    // pixels straight down from that point.
    Run(1);
    EXPECT_TRUE(hand.ActiveSelf());
    mouse.SetPosition({640.0f, 700.0f});
    Run(20);
    EXPECT_LT(At().z - from.z, -1.0f);
    EXPECT_NEAR(At().x, from.x, 0.3f);
    EXPECT_NEAR(hand.GetTransform().LocalScale.x, 1.0f, 1e-4f) << "grown to full size";
    mouse.SetButton(Input::MouseButton::Left, false);
    Run(1);
    EXPECT_FALSE(hand.ActiveSelf());
    // Letting go also puts the scale back to zero, so the next press grows the hand from nothing
    // again.
    EXPECT_EQ(hand.GetTransform().LocalScale, float3(0.0f));
}

// A tap shorter than the hand's growth: letting go ends the growth, so the hand stays at scale 0.
TEST_F(PlayerInTheFight, LettingGoOfTheJoystickEndsTheHandsGrowth) {
    Start();
    Scenes::SceneObject& area = *session->Scenes.FindObject("JoystickCanvas")->FindChild("JoystickArea");
    const auto& controller = *area.GetComponent<Controllers::JoystickHandController>();
    // Taken from the controller's own reference, so the test watches the very object that the
    // controller grows.
    Scenes::SceneObject& hand = *controller.hand.Get();
    Input::Mouse& mouse = Input().GetMouse();
    mouse.SetPosition({300.0f, 600.0f});
    mouse.SetButton(Input::MouseButton::Left, true);
    // One frame is less than the growth takes, so the button is let go while the hand is still
    // growing.
    Run(1);
    EXPECT_TRUE(controller.IsGrowing());
    mouse.SetButton(Input::MouseButton::Left, false);
    Run(1);
    EXPECT_FALSE(controller.IsGrowing());
    // Waits longer than a whole growth. One that went on after the release would have raised the
    // scale by now.
    Run(int(controller.duration / Frame) + 3);
    EXPECT_EQ(hand.GetTransform().LocalScale, float3(0.0f));
    EXPECT_FALSE(hand.ActiveSelf());
}

TEST_F(PlayerInTheFight, ALevelUpFreezesTheBodyUntilASkillIsPickedAndOnlyPauseOrPlayChangeIt) {
    Start();
    auto experience = Factories::XpDataResourceFactory(Helpers::ConstHelper::PlayerXpContainerPath).Create();
    // Adding the whole maximum at once fills the bar and brings the level-up. The freeze is
    // checked before any frame runs, so it must take effect within this call.
    experience->SumXp(experience->MaxXp());
    EXPECT_FALSE(Mover().CanMove());
    // The length of the whole move is measured, so a drift along any axis counts, not only along
    // the key's own.
    EXPECT_LT(glm::length(Holding(Input::Key::D, 20)), 1e-4f) << "frozen until the pick";

    Run(60);  // the skill panel opens
    for (int press = 0; press < 2; ++press) {  // the first confirm selects a slot, the second picks
        Input().GetKeyboard().SetKey(Input::Key::Enter, true);
        // A frame with the key down and a frame with it up make each round a separate press rather
        // than one long hold.
        Run(1);
        Input().GetKeyboard().SetKey(Input::Key::Enter, false);
        Run(1);
    }
    EXPECT_TRUE(Mover().CanMove());
    EXPECT_GT(Holding(Input::Key::D, 20).x, 1.0f);

    struct Case {
        Enums::GameStateType state;
        bool moves;  // afterwards, starting from moving
    };
    // The cases run in this order and share one mover, each starting from what the last one left.
    // None and End come once while the body can move and once after Pause, and leave both
    // situations as they are; only Pause and Play switch.
    for (const Case c : {Case{Enums::GameStateType::None, true}, Case{Enums::GameStateType::End, true},
                         Case{Enums::GameStateType::Pause, false}, Case{Enums::GameStateType::None, false},
                         Case{Enums::GameStateType::End, false}, Case{Enums::GameStateType::Play, true}}) {
        EventBus<EventBuses::PlayPauseGameEvent>::Raise(EventBuses::PlayPauseGameEvent{{}, c.state});
        EXPECT_EQ(Mover().CanMove(), c.moves) << int(c.state);
    }
}

TEST_F(PlayerInTheFight, DeathThrowsTheLimbsOffAndTheJoystickMovesNothingAnyMore) {
    Start();
    // Long enough for the limbs to have their entities, so the player dies with its limbs fully
    // set up.
    Run(40);
    const Ecs::Entity player = Manager().GetSingletonEntity<PlayerTag>();
    // The hit goes in through the player's damage buffer, so the damage systems bring about the
    // death and not the test.
    Manager().GetBuffer<TakeDamageBuffer>(player).Add(TakeDamageBuffer{{}, 1000.0f});
    // One frame at a time, for at most a second, so that the loop stops in the very frame of the
    // death and the limbs' places are noted while the throw has only begun.
    for (int frame = 0; frame < 30 && deaths == 0; ++frame) Run(1);
    ASSERT_EQ(deaths, 1);
    EXPECT_FALSE(Controller().CanPlay());
    for (int area = 0; area < 4; ++area) EXPECT_EQ(LimbOn(area), nullptr) << "area " << area << " let its limb go";

    std::vector<Scenes::SceneObject*> thrown;
    // A thrown limb has no parent any more, so it is found among the objects of the scene by its
    // controller and its lack of a parent.
    for (const auto& object : session->Scenes.ActiveScene()->Objects())
        if (object->GetComponent<Controllers::LimbController>() && !object->Parent()) thrown.push_back(object.get());
    ASSERT_EQ(thrown.size(), 3u);
    std::vector<float3> where;
    for (Scenes::SceneObject* limb : thrown) {
        EXPECT_NE(limb->GetComponent<ScenePhysics::Rigidbody>(), nullptr);
        where.push_back(limb->GetTransform().Position());
    }
    const float3 body = At();
    Input().GetKeyboard().SetKey(Input::Key::D, true);
    Run(20);
    // Exact equality: after death not even left-over speed may shift the body, whatever key is
    // held.
    EXPECT_EQ(At(), body);
    for (size_t i = 0; i < thrown.size(); ++i) EXPECT_GT(glm::distance(thrown[i]->GetTransform().Position(), where[i]), 0.1f) << "pushed away";
}

// The first three numbers give the sizes, each times 250, and the fourth gives one sign for all of
// them. So 0.2, 0.4 and 1.0 give 50, 100 and 250, all negative with a fourth of 0.1 and all
// positive with 0.5.
TEST(PlayerDeath, TheForcesOfOneLimbShareOneSign) {
    const struct {
        float r[4];
        float3 push;
    } cases[] = {
        {{0.2f, 0.4f, 1.0f, 0.1f}, {-50.0f, -100.0f, -250.0f}},
        {{0.2f, 0.4f, 1.0f, 0.5f}, {50.0f, 100.0f, 250.0f}},
        {{0.0f, 1.0f, 0.5f, 0.99f}, {0.0f, 250.0f, 125.0f}},
    };
    for (const auto& c : cases) {
        const float3 push = PlayerController::DeathPush(c.r[0], c.r[1], c.r[2], c.r[3]);
        EXPECT_NEAR(glm::distance(push, c.push), 0.0f, 1e-3f) << c.r[3];
    }
}

// A pick-up in a scene without sound or haptics managers only does without them.
TEST(PlayerPickups, ASpecialPickUpWithoutSoundOrHapticsManagersDoesWithoutThem) {
    RegisterGameTypes();
    Tests::TempPreferences preferences;
    Tests::LogCapture log("%l: %v");
    Scenes::SceneRuntime scenes;
    Scenes::Scene& scene = scenes.CreateScene("Bare");
    Scenes::SceneObject& body = scenes.CreateObject(scene, "Player");
    body.AddComponent<ScenePhysics::Rigidbody>();
    auto& controller = body.AddComponent<PlayerController>();
    // The settings are made in memory and handed over before the object is activated, so the
    // controller has them when it starts and no asset file is needed.
    controller._movementSettingsScriptable =
        Scenes::AssetRef<Movements::PlayerMovementSettings>::Of(std::make_shared<Movements::PlayerMovementSettings>());
    scenes.Activate(body);
    EventBus<EventBuses::ItemCollectableEvent>::Raise(EventBuses::ItemCollectableEvent{{}, float3(0.0f), Enums::SoundType::ItemCollect});
    EXPECT_NE(controller.Mover(), nullptr);
    // Warnings may appear; only a line logged at error level fails the test.
    for (const std::string& line : log.Lines()) EXPECT_FALSE(line.starts_with("error")) << line;
}

}  // namespace
