/*
 * Checks the exchange between limb entities and the scene objects that animate them. Each entity
 * holds a handle to a recording limb; the systems start or stop its attack animation and, for
 * range limbs, move a reported launch from the limb's model into the entity's
 * `CanRangeAttackerLimbData`. In these tests the model is cleared after every frame that reaches
 * the limb, so a report lasts for one frame at most. The tests read both ends: the string of calls
 * on the limb and the data on the entity.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/components/CombatComponents.h"
#include "game/components/LimbComponents.h"
#include "game/frontend/IAttackLimbController.h"
#include "game/systems/animation/PlayMeleeAttackerLimbAnimationTriggerSystem.h"
#include "game/systems/animation/PlayRangeAttackerLimbAnimationSystem.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Abstracts::Controllers::IAttackLimbController;
using Abstracts::Controllers::RangeAttackModel;

// Records the calls it gets; `Report` stands in for the attack animation reaching its launch.
class RecordingLimb final : public Scenes::Component, public IAttackLimbController {
public:
    bool IsAttacking() const override { return attacking; }
    void StartAttackAnimation() override {
        calls += 'S';
        attacking = true;
    }
    void StopAttackAnimation() override {
        calls += 'T';
        attacking = false;
    }
    // Forwards to the stop call, so a system using either one leaves the same T in the record.
    void StopParticleSystem() override { StopAttackAnimation(); }
    RangeAttackModel Model() const override { return model; }
    void SetModel(const RangeAttackModel& value) override { model = value; }

    // Call it before `Frame`, as the animation would have reported by then. The true flag is what
    // marks the model as holding a launch; a default model holds none.
    void Report(float3 muzzle) { model = RangeAttackModel{muzzle, true}; }

    std::string calls;  // S for a start, T for a stop, in order
    bool attacking = false;
    RangeAttackModel model;
};

// The entities live in `world` and the limbs in `scenes`, joined only by the handle in
// `AttackerLimbReferenceData`. Each test adds the systems it needs, so one kind of limb can be
// tested alone.
class LimbAnimationTrigger : public ::testing::Test {
protected:
    RecordingLimb& SceneLimb() {
        // The scene is made at the first call and shared by later ones, so several limbs in a test
        // are neighbours in one scene.
        if (!scene) scene = &scenes.CreateScene("Game");
        return scenes.CreateObject(*scene, "Limb").AddComponent<RecordingLimb>();
    }
    Ecs::Entity MeleeLimb(RecordingLimb& limb) {
        const Ecs::Entity e = world.Manager().CreateEntity<AttackerLimbTag, MeleeAttackerLimbTag, OnTriggerData,
                                                           CanRangeAttackerLimbData, AttackerLimbReferenceData>();
        // The entity refers to the limb but does not own it. The scene does, so the limb can
        // disappear while the entity lives on.
        world.Manager().GetComponentObject<AttackerLimbReferenceData>(e).Reference = &limb;
        return e;
    }
    Ecs::Entity RangeLimb(RecordingLimb& limb, bool active) {
        const Ecs::Entity e =
            world.Manager().CreateEntity<AttackerLimbTag, RangeAttackerLimbTag, ActiveRangeAttackerLimbTag,
                                         CanRangeAttackerLimbData, AttackerLimbReferenceData>();
        // The active tag is always present, and its enabled bit decides between starting and
        // stopping. The tests flip that bit instead of adding or removing the component.
        world.SetEnabled<ActiveRangeAttackerLimbTag>(e, active);
        world.Manager().GetComponentObject<AttackerLimbReferenceData>(e).Reference = &limb;
        return e;
    }
    void Trigger(Ecs::Entity e, bool on) { world.Manager().SetComponentData(e, OnTriggerData{{}, on}); }
    // Replaces the flag and the position together. Tests use it to plant values that a frame must
    // either keep or overwrite.
    void SetCan(Ecs::Entity e, bool canAttack, float3 position) {
        world.Manager().SetComponentData(e, CanRangeAttackerLimbData{{}, canAttack, position});
    }
    CanRangeAttackerLimbData Can(Ecs::Entity e) { return world.Get<CanRangeAttackerLimbData>(e); }

    // Members are destroyed in reverse order, so the scene objects go before the world whose
    // entities refer to them.
    Tests::SystemTestWorld world;
    Scenes::SceneRuntime scenes;
    Scenes::Scene* scene = nullptr;
};

// A start is sent on each triggered frame, not just on the change, and a stop once the flag is
// clear: on, on, on, off gives SSST.
TEST_F(LimbAnimationTrigger, MeleeLimbStartsEveryTriggeredFrameAndStopsWhenTheFlagClears) {
    world.Add<Systems::PlayMeleeAttackerLimbAnimationTriggerSystem>();
    RecordingLimb& limb = SceneLimb();
    const Ecs::Entity e = MeleeLimb(limb);
    SetCan(e, true, float3(7.0f));  // an idle frame must not touch it
    for (bool on : {true, true, true, false}) {
        Trigger(e, on);
        // Planted again right before the stopping frame, so the checks after the loop speak for
        // that frame alone, whatever the triggered frames did to the data.
        if (!on) SetCan(e, true, float3(7.0f));
        // Without a fresh report the model would already be at its default, and the reset check
        // could not fail.
        limb.Report(float3(1.0f));
        world.Frame();
        EXPECT_EQ(limb.model, RangeAttackModel{}) << "the model is reset in both steps";
    }
    EXPECT_EQ(limb.calls, "SSST");
    EXPECT_TRUE(Can(e).CanAttack);
    EXPECT_EQ(Can(e).FirstPosition, float3(7.0f));
}

// Two frames show the whole life of a launch. The first copies the muzzle position to the entity
// and clears the model; the second finds no report and writes false and zero, so one report cannot
// fire twice.
TEST_F(LimbAnimationTrigger, ALaunchReportedWhileAttackingIsTakenOnceThenWithdrawn) {
    world.Add<Systems::PlayRangeAttackerLimbAnimationSystem>();
    RecordingLimb& limb = SceneLimb();
    const Ecs::Entity e = RangeLimb(limb, true);

    limb.Report(float3(1.0f, 2.0f, 3.0f));
    world.Frame();
    EXPECT_TRUE(Can(e).CanAttack);
    EXPECT_EQ(Can(e).FirstPosition, float3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(limb.model, RangeAttackModel{});

    // Nothing reported since: the untaken launch is withdrawn and the position reads zero.
    world.Frame();
    EXPECT_FALSE(Can(e).CanAttack);
    EXPECT_EQ(Can(e).FirstPosition, float3(0.0f));
    // The start is repeated in the second frame too: it depends on the active tag, not on whether
    // a launch was reported.
    EXPECT_EQ(limb.calls, "SS");
}

// Stopping a limb clears its model but does not touch the entity's data, so the planted true and
// position 4 survive three idle frames. Only an active frame writes them.
TEST_F(LimbAnimationTrigger, InactiveRangeLimbIsStoppedEveryFrameAndItsDataKept) {
    world.Add<Systems::PlayRangeAttackerLimbAnimationSystem>();
    RecordingLimb& limb = SceneLimb();
    const Ecs::Entity e = RangeLimb(limb, false);
    SetCan(e, true, float3(4.0f));
    for (int frame = 0; frame < 3; ++frame) {
        limb.Report(float3(9.0f));  // reported while idle: dropped
        world.Frame();
        EXPECT_EQ(limb.model, RangeAttackModel{});
    }
    EXPECT_EQ(limb.calls, "TTT");
    EXPECT_TRUE(Can(e).CanAttack);
    EXPECT_EQ(Can(e).FirstPosition, float3(4.0f));

    // Switched on, an idle-time report is gone and the first attacking frame writes false.
    world.SetEnabled<ActiveRangeAttackerLimbTag>(e, true);
    world.Frame();
    // One start follows the three stops. The report of 9 made while idle has left no trace, since
    // otherwise the flag below would be true.
    EXPECT_EQ(limb.calls, "TTTS");
    EXPECT_FALSE(Can(e).CanAttack);
}

// The scene object can go first (a scene unload, a limb swapped out) while its entity waits for
// the teardown: the handle then reads null, and the limb is skipped instead of calling freed memory.
TEST_F(LimbAnimationTrigger, ALimbWhoseSceneObjectIsGoneIsSkipped) {
    world.Add<Systems::PlayMeleeAttackerLimbAnimationTriggerSystem>();
    world.Add<Systems::PlayRangeAttackerLimbAnimationSystem>();
    RecordingLimb& gone = SceneLimb();
    RecordingLimb& kept = SceneLimb();
    // Both a melee and a range entity point at the same limb, so destroying one object tests the
    // null handling of both systems in a single frame.
    const Ecs::Entity melee = MeleeLimb(gone);
    const Ecs::Entity range = RangeLimb(gone, true);
    const Ecs::Entity neighbour = MeleeLimb(kept);
    // Planted values show whether a skipped limb's data stays as it was: a range pass that went on
    // without its limb would write false and zero.
    for (Ecs::Entity e : {melee, range}) SetCan(e, true, float3(5.0f));
    Trigger(melee, true);
    Trigger(neighbour, true);

    scenes.Destroy(gone.Owner());
    // The removal is completed here, at the end of the scene's frame. From this point on the
    // `gone` reference must not be used.
    scenes.EndOfFrame();
    // The rest of the test means nothing unless the handle reads null, so a failure here stops it
    // before the systems run.
    ASSERT_EQ(world.Manager().GetComponentObject<AttackerLimbReferenceData>(melee).Reference.Get(), nullptr);

    world.Frame();
    for (Ecs::Entity e : {melee, range}) {
        EXPECT_TRUE(Can(e).CanAttack);
        EXPECT_EQ(Can(e).FirstPosition, float3(5.0f));
    }
    EXPECT_EQ(kept.calls, "S");  // the others in the same pass still get theirs
}

// The system is idle while no entity carries the trigger data, and creating one limb is enough to
// make it eligible, before another frame has run.
TEST_F(LimbAnimationTrigger, MeleeSystemWaitsForATriggerCarrier) {
    world.Add<Systems::PlayMeleeAttackerLimbAnimationTriggerSystem>();
    world.Frame();
    EXPECT_FALSE(world.World.GetExistingSystemState<Systems::PlayMeleeAttackerLimbAnimationTriggerSystem>()->ShouldRun());
    RecordingLimb& limb = SceneLimb();
    MeleeLimb(limb);
    EXPECT_TRUE(world.World.GetExistingSystemState<Systems::PlayMeleeAttackerLimbAnimationTriggerSystem>()->ShouldRun());
    world.Frame();
    // The new limb's trigger was never set, so it counts as clear and the first pass sends a stop.
    // The single letter also shows that the system really ran.
    EXPECT_EQ(limb.calls, "T");
}

}  // namespace
