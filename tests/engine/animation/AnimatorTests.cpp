/*
 * Drives an Animator through whole runtime frames and checks its state changes, its clip time and
 * the functions its clip events call. A test sets a trigger, steps frames and compares the state
 * names with the list of calls that the receivers append to. Events reach components through
 * AnimationEvents, where a function name is registered for a component type, so that registration
 * has to come before the frames that fire it. The last test loads the same kind of animator from a
 * scene file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "tests/engine/scene/AssetTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Animation;

// Shared by every receiver and test here, so it must be emptied before a test relies on it; the
// order of entries is the order of the calls.
std::vector<std::string> calls;

// Stands for the game's relay of the launch moment.
class LaunchReceiver : public Scenes::Component {
public:
    void TriggerEvent() {
        // Noted before Then runs, so a hook that destroys the object still leaves its own call in
        // the list.
        calls.push_back(Owner().Name() + "." + Tag);
        if (Then) Then();
    }
    std::string Tag = "launch";
    std::function<void()> Then;
};

// Adds nothing of its own: it shows that registering the base type also reaches a component of a
// derived type.
class DerivedReceiver final : public LaunchReceiver {};

// Has the method but never registered it.
class Bystander final : public Scenes::Component {
public:
    void TriggerEvent() { calls.push_back("bystander"); }
};

// Idle loops until "Trigger"; Attack plays 0.5 s, calls TriggerEvent at 0.25 s and goes back.
std::vector<AnimatorState> LimbStates() {
    // The animator begins in the first entry. Tests reach Idle as States[0] and Attack as
    // States[1], so keep the order. A transition without a trigger name is taken when the clip
    // ends.
    return {
        AnimatorState{"Idle", AnimatorClip{1.0f, true, {}}, {AnimatorTransition{"Attack", "Trigger"}}},
        AnimatorState{"Attack", AnimatorClip{0.5f, false, {AnimatorEvent{0.25f, "TriggerEvent"}}}, {AnimatorTransition{"Idle", ""}}},
    };
}

// The limb has the animator and one receiver; tests may add components or change the states before
// the first Frame, which activates it.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        AnimationEvents::Register<LaunchReceiver>("TriggerEvent", &LaunchReceiver::TriggerEvent);
        animator.States = LimbStates();
    }

    // Activates the limb on first use, once the test has added what it needs.
    void Frame(float delta = 0.125f) {
        if (!activated) runtime.Activate(limb);
        activated = true;
        // The phases follow the runtime's frame order, and EndOfFrame closes each frame.
        runtime.BeginFrame(delta);
        runtime.FixedUpdate();
        runtime.Update();
        runtime.LateUpdate();
        runtime.EndOfFrame();
    }
    // The animator's state after each of `count` frames.
    std::vector<std::string> States(int count, float delta = 0.125f) {
        std::vector<std::string> states;
        for (int i = 0; i < count; ++i) {
            Frame(delta);
            states.push_back(animator.CurrentStateName());
        }
        return states;
    }

    // Keep this order: each reference below is made from the members above it.
    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Game");
    Scenes::SceneObject& limb = runtime.CreateObject(scene, "Limb");
    Animator& animator = limb.AddComponent<Animator>();
    LaunchReceiver& receiver = limb.AddComponent<LaunchReceiver>();
    bool activated = false;
};

using Names = std::vector<std::string>;

// The frame that takes the trigger already plays the clip. With steps of 0.125 s the attack shows
// at 0.125, 0.25 and 0.375, and the fourth frame reaches 0.5 and is back in Idle. The launch at
// 0.25 falls in the second frame.
TEST_F(AnimatorTest, ATriggerPlaysTheAttackOnceAndTheClipsEndReturnsToIdle) {
    EXPECT_EQ(States(2), (Names{"Idle", "Idle"}));
    animator.SetTrigger("Trigger");
    animator.SetTrigger("Trigger");  // still one attack
    EXPECT_EQ(States(3), (Names{"Attack", "Attack", "Attack"}));
    EXPECT_EQ(calls, (Names{"Limb.launch"}));
    // Idle for three frames proves that the doubled trigger left nothing pending.
    EXPECT_EQ(States(3), (Names{"Idle", "Idle", "Idle"}));
    EXPECT_EQ(calls, (Names{"Limb.launch"}));

    // By id, as the limbs hold it.
    animator.SetTrigger(Animator::ParameterId("Trigger"));
    EXPECT_EQ(States(1), (Names{"Attack"}));
}

// A trigger set in Attack, which has no transition for it, stays pending. At 0.5 s the animator
// goes to Idle and on to Attack in the same frame, so the fourth entry reads Attack at 0.000.
TEST_F(AnimatorTest, ATriggerSetDuringTheAttackStartsTheNextOneAsItEnds) {
    // The limb asks every frame while it attacks: one launch per attack clip, no idle frame between.
    Names seen;
    for (int i = 0; i < 8; ++i) {
        animator.SetTrigger("Trigger");
        Frame();
        // Cuts the six decimals of to_string down to three, as in "0.125".
        seen.push_back(animator.CurrentStateName() + " " + std::to_string(animator.StateTime()).substr(0, 5));
    }
    EXPECT_EQ(seen, (Names{"Attack 0.125", "Attack 0.250", "Attack 0.375", "Attack 0.000", "Attack 0.125",
                           "Attack 0.250", "Attack 0.375", "Attack 0.000"}));
    // The launches fall in the second and sixth frames, where the clip reaches 0.25 s.
    EXPECT_EQ(calls.size(), 2u);
}

// A frame longer than what is left of a clip is split at the change and loses no time: 0.375 +
// 0.375 is 0.75 s, of which the attack takes 0.5.
TEST_F(AnimatorTest, TheTimeAfterAStateChangeIsSpentInTheNextState) {
    animator.SetTrigger("Trigger");
    Frame(0.375f);
    EXPECT_EQ(animator.CurrentStateName(), "Attack");
    Frame(0.375f);  // 0.125 s to the end of the attack, 0.25 s of idle
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.25f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(AnimatorTest, SpeedScalesEveryClip) {
    struct Case {
        float speed;
        int attackFrames;  // of 0.125 s before the frame that is back in idle
        size_t launches;
    };
    // Speeds of 0 and below still take the trigger but then hold the clip at its start. They come
    // last because the animator carries over from case to case and these leave it in Attack.
    for (const Case& c : {Case{1.0f, 3, 1}, Case{2.0f, 1, 1}, Case{0.5f, 7, 1}, Case{0.0f, 12, 0}, Case{-1.0f, 12, 0}}) {
        SCOPED_TRACE(c.speed);
        calls.clear();
        animator.Speed = c.speed;
        animator.SetTrigger("Trigger");
        int attackFrames = 0;
        // The limit of 12 ends the loop for an attack that stands still.
        for (Frame(); animator.CurrentStateName() == "Attack" && attackFrames < 12; Frame()) ++attackFrames;
        EXPECT_EQ(attackFrames, c.attackFrames);
        EXPECT_EQ(calls.size(), c.launches);
    }
}

// Tells a clip's events apart by the function they call.
class MomentReceiver final : public Scenes::Component {
public:
    void AtStart() { calls.push_back("start"); }
    void AtHalf() { calls.push_back("half"); }
    void AtEnd() { calls.push_back("end"); }
};

TEST_F(AnimatorTest, EventsFireOncePerPassInTimeOrder) {
    AnimationEvents::Register<MomentReceiver>("AtStart", &MomentReceiver::AtStart);
    AnimationEvents::Register<MomentReceiver>("AtHalf", &MomentReceiver::AtHalf);
    AnimationEvents::Register<MomentReceiver>("AtEnd", &MomentReceiver::AtEnd);
    limb.AddComponent<MomentReceiver>();
    // The events are listed out of time order on purpose; the calls must come sorted by time.
    // Where the end of one pass and the start of the next share a moment, the end goes first.
    animator.States = {AnimatorState{"Spin",
                                     AnimatorClip{1.0f, true,
                                                  {AnimatorEvent{1.0f, "AtEnd"}, AnimatorEvent{0.5f, "AtHalf"},
                                                   AnimatorEvent{0.0f, "AtStart"}, AnimatorEvent{2.0f, "AtEnd"}}},
                                     {}}};
    Frame(0.25f);
    EXPECT_EQ(calls, (Names{"start"}));  // as the state is entered
    calls.clear();
    Frame(0.5f);  // to 0.75
    EXPECT_EQ(calls, (Names{"half"}));
    calls.clear();
    Frame(0.5f);  // to 1.25: the end of the first pass, then the start of the second
    EXPECT_EQ(calls, (Names{"end", "start"}));
    calls.clear();
    Frame(2.0f);  // from 0.25 over two whole passes; the event past the clip's length never comes
    EXPECT_EQ(calls, (Names{"half", "end", "start", "half", "end", "start"}));
}

// One frame brings the attack to 0.125 s, short of its event at 0.25 s. The six frames after the
// destruction would have passed it.
TEST_F(AnimatorTest, NoCallbackGoesToAnObjectOnceItIsDestroyed) {
    animator.SetTrigger("Trigger");
    Frame();
    runtime.Destroy(limb);
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(runtime.FindObject("Limb"), nullptr);
}

// The first event, at 0.25 s, destroys the limb from inside its own callback. The one at 0.3 s,
// due in the same update, must then be dropped.
TEST_F(AnimatorTest, AReceiverThatDestroysTheObjectEndsTheRestOfTheUpdatesEvents) {
    animator.States[1].Clip.Events.push_back(AnimatorEvent{0.3f, "TriggerEvent"});
    receiver.Then = [&] { runtime.Destroy(limb); };
    animator.SetTrigger("Trigger");
    Frame(0.5f);  // both events lie in this frame
    EXPECT_EQ(calls, (Names{"Limb.launch"}));
}

// The limb collects one receiver for each reason to be passed over: disabled, destroyed during the
// event, or of a type that was not registered. The child object Hand has a receiver too, but an
// event stays on the animator's own object.
TEST_F(AnimatorTest, OnlyTheObjectsOwnLiveReceiversOfTheRegisteredTypeAreCalled) {
    LaunchReceiver& disabled = limb.AddComponent<LaunchReceiver>();
    disabled.Tag = "disabled";
    disabled.SetEnabled(false);
    limb.AddComponent<DerivedReceiver>().Tag = "derived";
    LaunchReceiver& destroyed = limb.AddComponent<LaunchReceiver>();
    destroyed.Tag = "destroyed";
    limb.AddComponent<Bystander>();
    runtime.CreateObject(scene, "Hand", &limb).AddComponent<LaunchReceiver>();

    // Destroyed by the receiver called before it, in the same event.
    receiver.Then = [&] { runtime.Destroy(destroyed); };
    animator.SetTrigger("Trigger");
    // Four frames cover the whole attack, with the event in the second.
    for (int i = 0; i < 4; ++i) Frame();
    // The calls follow the order in which the components were added.
    EXPECT_EQ(calls, (Names{"Limb.launch", "Limb.derived"}));

    // With its receiver gone the animator plays on and calls nobody.
    calls.clear();
    receiver.Then = nullptr;
    runtime.Destroy(receiver);
    // The derived receiver is the last one still able to answer, so it is switched off as well.
    limb.GetComponent<DerivedReceiver>()->SetEnabled(false);
    animator.SetTrigger("Trigger");
    EXPECT_EQ(States(4), (Names{"Attack", "Attack", "Attack", "Idle"}));
    EXPECT_TRUE(calls.empty());
}

// The misspelt target comes first in the list, so the trigger must pass over it to reach the valid
// one.
TEST_F(AnimatorTest, ATransitionToAMissingStateIsReportedAndNeverTaken) {
    animator.States[0].Transitions = {AnimatorTransition{"Atack", "Trigger"}, AnimatorTransition{"Attack", "Trigger"}};
    // Opened before the first Frame, which activates the limb, so that a report made at activation
    // is caught too.
    Tests::LogCapture log;
    Frame();
    EXPECT_EQ(log.Lines(), (Names{"Animator on 'Limb': state 'Idle' has a transition to 'Atack', which is not one of its states"}));
    animator.SetTrigger("Trigger");
    EXPECT_EQ(States(1), (Names{"Attack"}));  // the next one with that trigger
}

// Runs without the fixture, so it clears the call list and registers the event itself.
TEST(AnimatorFile, AScenesAnimatorHasItsStatesAndPlaysThem) {
    RegisterAnimationTypes();
    RegisterAnimationTypes();  // a second call changes nothing
    calls.clear();
    AnimationEvents::Register<LaunchReceiver>("TriggerEvent", &LaunchReceiver::TriggerEvent);
    // The type registry is reached through static calls and can outlast one run of the test, so
    // the name is added only if it is not there yet.
    if (!Scenes::TypeRegistry::Find("TestLaunchReceiver")) Scenes::TypeRegistry::Component<LaunchReceiver>("TestLaunchReceiver");
    Tests::SceneFiles::AssetTree assets;
    assets.Write("Scenes/Arena.json", R"({
      "name": "Arena",
      "objects": [ { "name": "Bow", "components": [
        { "type": "Animator", "Speed": 2.0, "States": [
          { "Name": "Idle", "Clip": { "Length": 1.0, "Loop": true }, "Transitions": [ { "To": "Attack", "Trigger": "Trigger" } ] },
          { "Name": "Attack", "Clip": { "Length": 0.5, "Events": [ { "Time": 0.25, "Function": "TriggerEvent" } ] },
            "Transitions": [ { "To": "Idle" } ] } ] },
        { "type": "TestLaunchReceiver" } ] } ]
    })");
    Scenes::SceneRuntime runtime;
    // Set before LoadScene, which needs the builder to turn the file into objects.
    runtime.SetSceneBuilder(Scenes::SceneLoader::Builder());
    runtime.LoadScene("Arena");
    Animator* bow = runtime.FindObject("Bow")->GetComponent<Animator>();
    ASSERT_NE(bow, nullptr);
    ASSERT_EQ(bow->States.size(), 2u);
    EXPECT_EQ(bow->Speed, 2.0f);
    // Idle's events, Attack's loop flag and the trigger of its transition are left out of the
    // file, so these lines check the defaults: empty, false and empty.
    EXPECT_TRUE(bow->States[0].Clip.Events.empty());
    EXPECT_EQ(bow->States[1].Clip.Loop, false);
    EXPECT_EQ(bow->States[1].Transitions[0].Trigger, "");

    bow->SetTrigger("Trigger");
    Names seen;
    // At speed 2 each frame plays 0.25 s of clip: the first reaches the launch at 0.25, the second
    // ends the attack at 0.5. FixedUpdate is left out, and the animator advances without it.
    for (int i = 0; i < 3; ++i) {
        runtime.BeginFrame(0.125f);
        runtime.Update();
        runtime.LateUpdate();
        runtime.EndOfFrame();
        seen.push_back(bow->CurrentStateName());
    }
    EXPECT_EQ(seen, (Names{"Attack", "Idle", "Idle"}));  // twice as fast
    EXPECT_EQ(calls, (Names{"Bow.launch"}));
}

}  // namespace
