/*
 * Checks which enter, stay and exit calls reach the listeners when trigger colliders overlap
 * others, and in what order. The fixture sets up a Zone box and a Ball sphere in a PhysicsScene;
 * the tests move or switch them by hand, Steps runs the physics, and Take hands over the journal
 * lines gathered since the last Take. A line reads receiver, event, other object. Lines build up
 * between calls, so a test has to Take before a new phase if it wants to see that phase alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scenephysics/BoxCollider.h"
#include "engine/scenephysics/Rigidbody.h"
#include "engine/scenephysics/SphereCollider.h"
#include "tests/engine/scenephysics/PhysicsTestScene.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Tests::ScenePhysicsSupport;
using Journal = std::vector<std::string>;

// A trigger zone (joined first) and a kinematic ball the test moves in and out of it by hand.
class Triggers : public ::testing::Test {
protected:
    // Zone is activated before Ball, and that order decides whose line comes first in the expected
    // journals.
    void SetUp() override {
        zone = &s.Object("Zone");
        zoneBox = &zone->AddComponent<BoxCollider>();
        zoneBox->IsTrigger = true;
        // Size 2 means half extents of 1, so the box reaches from -1 to 1 on each axis.
        zoneBox->Size = float3(2.0f);
        s.Listen(*zone);
        s.Activate(*zone);
        ball = &s.Object("Ball", Away);
        // Kinematic keeps gravity and contacts from moving the ball, so it stays where MoveBall
        // puts it.
        ball->AddComponent<Rigidbody>().IsKinematic = true;
        ballSphere = &ball->AddComponent<SphereCollider>();
        s.Listen(*ball);
        s.Activate(*ball);
    }
    // Sets the transform and nothing more; the events follow with the next Steps call.
    void MoveBall(const float3& to) { ball->GetTransform().LocalPosition = to; }

    // At x = 5 the sphere of radius 0.5 ends at 4.5, well clear of the box face at 1.
    static constexpr float3 Away{5.0f, 0.0f, 0.0f};
    PhysicsScene s;
    SceneObject* zone = nullptr;
    BoxCollider* zoneBox = nullptr;
    SceneObject* ball = nullptr;
    SphereCollider* ballSphere = nullptr;
};

TEST_F(Triggers, EnterOnceThenStayEveryStepThenExitAndEnterAgain) {
    s.Steps(2);
    EXPECT_EQ(s.Take(), Journal{}) << "apart";

    MoveBall(float3(1.2f, 0.0f, 0.0f));  // the sphere reaches 0.3 into the box
    s.Steps(1);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(s.Take(), (Journal{"Zone enter Ball", "Ball enter Zone"}));
    s.Steps(2);
    // Stay is sent to both sides in each step, so two steps give four lines.
    EXPECT_EQ(s.Take(), (Journal{"Zone stay Ball", "Ball stay Zone", "Zone stay Ball", "Ball stay Zone"}));

    MoveBall(Away);
    s.Steps(1);
    EXPECT_EQ(s.Take(), (Journal{"Zone exit Ball", "Ball exit Zone"}));
    s.Steps(1);
    EXPECT_EQ(s.Take(), Journal{});

    MoveBall(float3(0.0f));
    s.Steps(1);
    EXPECT_EQ(s.Take(), (Journal{"Zone enter Ball", "Ball enter Zone"}));
}

TEST_F(Triggers, PairsGoOutInTheOrderTheirCollidersJoined) {
    MoveBall(float3(0.0f, 0.5f, 0.0f));
    // Static solids joining after the ball; C first, then A.
    SceneObject& c = s.Object("C", float3(0.0f, 0.0f, 0.5f));
    c.AddComponent<SphereCollider>();
    s.Listen(c);
    s.Activate(c);
    SceneObject& a = s.Object("A", float3(0.0f, 0.0f, -0.5f));
    a.AddComponent<SphereCollider>();
    s.Listen(a);
    s.Activate(a);

    // C joined before A, so the expected order cannot come from sorting by name. Ball and C do
    // overlap, with centres about 0.71 apart and radii of 0.5, so their missing pair is a real
    // check.
    s.Steps(1);
    // Ball and the static solids do not pair: neither is a trigger.
    EXPECT_EQ(s.Take(), (Journal{"Zone enter Ball", "Ball enter Zone", "Zone enter C", "C enter Zone", "Zone enter A", "A enter Zone"}));

    // Re-enabled, C joins again last: a new pair, no exit for the old one, and it goes out last.
    c.GetComponent<SphereCollider>()->SetEnabled(false);
    s.Steps(1);
    EXPECT_EQ(s.Take(), (Journal{"Zone stay Ball", "Ball stay Zone", "Zone stay A", "A stay Zone"}));
    c.GetComponent<SphereCollider>()->SetEnabled(true);
    s.Steps(1);
    EXPECT_EQ(s.Take(), (Journal{"Zone stay Ball", "Ball stay Zone", "Zone stay A", "A stay Zone", "Zone enter C", "C enter Zone"}));
}

// A child collider under a Rigidbody counts as part of that body: its events go to the child's
// object first and then to the body's object.
TEST_F(Triggers, ABodysObjectHearsItsChildCollidersAndTheyIgnoreEachOther) {
    // A body whose own solid box overlaps the trigger on its child hand.
    SceneObject& body = s.Object("Body", float3(0.0f, 10.0f, 0.0f));
    body.AddComponent<Rigidbody>().IsKinematic = true;
    body.AddComponent<BoxCollider>();
    s.Listen(body);
    SceneObject& hand = s.Object("Hand", float3(0.5f, 0.0f, 0.0f), &body);
    hand.AddComponent<BoxCollider>().IsTrigger = true;
    s.Listen(hand);
    // Activating the parent is enough to bring in the hand's collider and listener too.
    s.Activate(body);
    s.Steps(1);
    EXPECT_EQ(s.Take(), Journal{}) << "parts of one body";

    MoveBall(float3(1.2f, 10.0f, 0.0f));
    s.Steps(1);
    // The ball joined before the hand, so its side goes first.
    EXPECT_EQ(s.Take(), (Journal{"Ball enter Hand", "Hand enter Ball", "Body enter Ball"}));

    // The hand moves with its body.
    body.GetTransform().LocalPosition = float3(0.0f, 20.0f, 0.0f);
    // Ball stays at y = 10, so the hand is now far above it, and both Hand and Body hear the exit.
    s.Steps(1);
    EXPECT_EQ(s.Take(), (Journal{"Ball exit Hand", "Hand exit Ball", "Body exit Ball"}));
}

// A disabled collider forms no pair at all, while a disabled listener misses its own lines and the
// other side still gets its enter and stay.
TEST_F(Triggers, DisabledCollidersAndListenersGetNothing) {
    MoveBall(float3(0.0f));
    zoneBox->SetEnabled(false);
    s.Steps(2);
    EXPECT_EQ(s.Take(), Journal{}) << "collider disabled";

    zoneBox->SetEnabled(true);
    ball->GetComponent<TriggerJournal>()->SetEnabled(false);
    s.Steps(2);
    EXPECT_EQ(s.Take(), (Journal{"Zone enter Ball", "Zone stay Ball"})) << "listener disabled";

    // The ball's journal is still off, so the silence here shows that Zone gets no exit for its
    // own deactivation.
    zone->SetActive(false);
    s.Steps(1);
    EXPECT_EQ(s.Take(), Journal{}) << "object inactive";
}

// Turns off the collider it hears about, or throws.
class Rude : public Component, public ITriggerListener {
public:
    // When true, the exception leaves OnTriggerEnter before SetEnabled is reached, so the other
    // collider stays on.
    bool Throw = false;
    void OnTriggerEnter(Collider& other) override {
        if (Throw) throw std::runtime_error("no entry");
        other.SetEnabled(false);
    }
};

TEST_F(Triggers, AListenerMayDisableTheOtherColliderOrThrow) {
    // Zone's own listeners run first: the journal, then the rude one.
    Rude& rude = zone->AddComponent<Rude>();
    MoveBall(float3(0.0f));
    s.Steps(1);
    EXPECT_EQ(s.Take(), Journal{"Zone enter Ball"}) << "the ball's side is dropped once its collider is off";
    s.Steps(1);
    // The pair went away with the collider, so neither a stay nor an exit follows.
    EXPECT_EQ(s.Take(), Journal{});

    rude.Throw = true;
    // Switching the collider back on makes a new pair, so enter goes out again although the ball
    // has not moved.
    ballSphere->SetEnabled(true);
    Tests::LogCapture log;
    s.Steps(1);
    // The exception ends neither the step nor the delivery: Ball still gets its line, and the
    // error goes to the log.
    EXPECT_EQ(s.Take(), (Journal{"Zone enter Ball", "Ball enter Zone"}));
    // A fatal assert, because the lines below index the first log entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("OnTriggerEnter of"), std::string::npos) << log.Text();
    EXPECT_NE(log.Lines()[0].find("on 'Zone' threw: no entry"), std::string::npos) << log.Text();
}

TEST_F(Triggers, DestroyingAnObjectMidOverlapEndsItsPairsSilently) {
    MoveBall(float3(0.0f));
    s.Steps(1);
    // Drops the enter lines, so the journals below show just what follows the destruction.
    s.Take();

    // The object is not gone until EndOfFrame; the step in between covers that gap.
    s.runtime.Destroy(*ball);
    s.Steps(1);
    EXPECT_EQ(s.Take(), Journal{}) << "nothing goes to or about an object being destroyed";
    s.runtime.EndOfFrame();
    EXPECT_EQ(s.world.BodyCount(), 0);
    // The collider left is Zone's. Zone has no Rigidbody, so the body count falls to 0.
    EXPECT_EQ(s.world.ColliderCount(), 1);
    s.Steps(2);
    EXPECT_EQ(s.Take(), Journal{});
}

TEST_F(Triggers, TwoTriggersPairAndTwoSolidsDoNot) {
    ballSphere->IsTrigger = true;
    MoveBall(float3(0.0f));
    s.Steps(1);
    EXPECT_EQ(s.Take(), (Journal{"Zone enter Ball", "Ball enter Zone"}));

    ballSphere->IsTrigger = false;
    // The shapes still overlap completely. The flags alone end the pair, and unlike a disabled
    // collider this does send the exits.
    zoneBox->IsTrigger = false;
    s.Steps(1);
    EXPECT_EQ(s.Take(), (Journal{"Zone exit Ball", "Ball exit Zone"})) << "no trigger left, the pair ends";
    s.Steps(1);
    EXPECT_EQ(s.Take(), Journal{});
}

}  // namespace
