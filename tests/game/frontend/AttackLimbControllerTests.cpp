/*
 * Runs attacker limbs on the scene side together with the entity systems they hand themselves to.
 * A limb asks for its entity with CreateEntityAttacker, waits about a second, then sends its
 * numbers to the spawn system; meanwhile its late update reports its pose, which the entity side
 * picks up in the next frame's simulation. LimbRig joins both sides in one frame loop, so the
 * tests can count frames exactly. Further tests cover the attack animation and its shot report, a
 * scene without the limb systems, and the errors for unusable numbers in scene files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/app/FrameLoop.h"
#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "game/GameTypes.h"
#include "game/components/CombatComponents.h"
#include "game/components/LimbComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/frontend/AnimationEventHandler.h"
#include "game/frontend/LimbController.h"
#include "game/frontend/MeleeAttackLimbController.h"
#include "game/frontend/RangeAttackLimbController.h"
#include "game/systems/damage/FirstTimeSetPlayerHealthDataSystem.h"
#include "game/systems/movement/AttackerLimbMoveSystem.h"
#include "game/systems/spawning/AttackerLimbSpawnSystem.h"
#include "game/systems/spawning/LimbPositionReadDataSystem.h"
#include "tests/game/TempAssetRoot.h"
#include "tests/game/systems/SystemTestWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Abstracts::Controllers::RangeAttackModel;
using Controllers::BaseAttackLimbController;

// Thirty frames make the one-second wait, and three frames reach the swing's event at 0.1 s.
constexpr float Frame = 1.0f / 30.0f;

// Idle until "Trigger", then a swing whose event at 0.1 s is the hit, back to idle at its end.
std::vector<Animation::AnimatorState> SwingStates() {
    Animation::AnimatorState idle{"Idle", {1.0f, true, {}}, {{"Swing", "Trigger"}}};
    // The transition with the empty trigger name waits for no trigger: it is taken when the 0.3 s
    // clip has run out, after about nine frames.
    Animation::AnimatorState swing{"Swing", {0.3f, false, {{0.1f, "TriggerEvent"}}}, {{"Idle", ""}}};
    return {idle, swing};
}

// The entity side a limb hands itself to: the spawn and pose systems, one limb spawner holding one
// limb kind, and the pose holder. The scene side runs in the game's frame order.
struct LimbRig {
    // Without the move system nothing takes the reported poses out of the buffer, so they pile up
    // and a test can count them.
    explicit LimbRig(bool movesLimbs = true) {
        RegisterGameTypes();
        world.Add<Systems::AttackerLimbSpawnSystem>();
        world.Add<Systems::LimbPositionReadDataSystem>();
        if (movesLimbs) world.Add<Systems::AttackerLimbMoveSystem>();
        Ecs::EntityManager& manager = world.Manager();
        // The kind carries AttackerLimbTag just as its copies do. TemplateTag keeps it out of
        // ordinary queries, which is why LimbEntities finds nothing until a limb has been spawned
        // from it.
        const Ecs::Entity kind = manager.CreateEntity<Ecs::TemplateTag, AttackerLimbTag, MeleeAttackerLimbTag, LimbIdData, DamageData,
                                                      DamageTimeData, RandomData, DestroyTag, CanRangeAttackerLimbData,
                                                      Ecs::LocalTransform>();
        const Ecs::Entity spawner = manager.CreateEntity<AttackLimbSpawnerTag>();
        manager.AddBuffer<AttackLimbSpawnBuffer>(spawner).Add(AttackLimbSpawnBuffer{{}, kind});
        // Poses asks for this buffer as a singleton, so the rig makes exactly one holder.
        const Ecs::Entity holder = manager.CreateEntity<LimbDataHolderTag>();
        manager.AddBuffer<LimbPositionBuffer>(holder);
    }

    // A melee limb with its animator, event relay and turning controller, and a muzzle 0.5 ahead.
    Controllers::MeleeAttackLimbController& Limb(const std::string& name, float3 position, bool withMuzzle = true) {
        Scenes::SceneObject& object = scenes.CreateObject(scene, name);
        object.GetTransform().LocalPosition = position;
        object.AddComponent<Animation::Animator>().States = SwingStates();
        object.AddComponent<Controllers::AnimationEventHandler>();
        object.AddComponent<Controllers::LimbController>();
        auto& limb = object.AddComponent<Controllers::MeleeAttackLimbController>();
        // Damage 12 and attack time 0.7 are the values the hand-over test expects to find again on
        // the entity.
        limb._damage = 12;
        limb._attackTime = 0.7f;
        if (withMuzzle) {
            Scenes::SceneObject& muzzle = scenes.CreateObject(scene, "Muzzle", &object);
            // The muzzle is a child, so this offset is local: for an unturned limb at (2, 1, 0)
            // the shot leaves from (2, 1, 0.5).
            muzzle.GetTransform().LocalPosition = float3(0.0f, 0.0f, 0.5f);
            limb._particleAttackPoint = &muzzle;
        }
        // Comes last, when the components, the numbers and the muzzle are in place, so that
        // nothing wakes up on a half-built limb.
        scenes.Activate(object);
        return limb;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame(Frame);
    }
    std::vector<Ecs::Entity> LimbEntities() {
        return world.Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<AttackerLimbTag>()).ToEntityArray();
    }
    // Returns a copy, which stays valid while later frames add to the buffer or empty it.
    std::vector<LimbPositionBuffer> Poses() {
        auto buffer = world.Manager().GetSingletonBuffer<LimbPositionBuffer>();
        return {buffer.begin(), buffer.end()};
    }

    // The order of these members matters: the scene is created from the runtime, and the loop
    // refers to both the world and the runtime, so it must be built after them and destroyed
    // before them.
    Tests::SystemTestWorld world;
    Scenes::SceneRuntime scenes;
    Scenes::Scene& scene = scenes.CreateScene("Game");
    App::FrameLoop loop{world.World, scenes};
};

// Follows one limb through its wait and past it: poses under id 0 and no entity at first, then one
// entity with the limb's damage, timing and pose, and reports under the new id.
TEST(AttackLimb, HandsItselfOverASecondAfterCreationWithItsNumbersAndReportsItsPoseEveryFrame) {
    LimbRig rig(false);  // poses stay in the buffer to be read
    const quaternion turned = glm::angleAxis(0.5f, float3(0, 1, 0));
    auto& limb = rig.Limb("Blade", float3(1, 0.5f, 2));
    limb.GetTransform().LocalRotation = turned;
    limb.CreateEntityAttacker();

    rig.Frames(1);
    for (int frame = 2; frame <= 27; ++frame) {  // up to 0.9 s
        // Writes the frame's number into x so that each report tells which frame it came from. The
        // limb starts at x 1, which fits the first frame.
        limb.GetTransform().LocalPosition.x = float(frame);
        rig.Frames(1);
        const std::vector<LimbPositionBuffer> poses = rig.Poses();
        // The buffer is one frame behind, because a late update's report is only taken in by the
        // next simulation. After frame 5 it holds four poses, and the last has x 4.
        ASSERT_EQ(poses.size(), size_t(frame - 1)) << "one report a frame, from the first frame's late update on";
        EXPECT_EQ(poses.back().UniqueId, 0) << "under 0 until the hand-over";
        EXPECT_EQ(poses.back().Position.x, float(frame - 1)) << "each report is the pose of its own frame";
    }
    EXPECT_TRUE(rig.LimbEntities().empty()) << "no entity during the first second";

    limb.GetTransform().LocalPosition = float3(3, 0.5f, 2);
    // 27 and 6 frames make 33. The wait ends around frame 30, which leaves a few frames for the
    // description to go out and the entity to be created.
    rig.Frames(6);  // to 1.1 s
    const std::vector<Ecs::Entity> entities = rig.LimbEntities();
    ASSERT_EQ(entities.size(), 1u);
    const Ecs::Entity entity = entities.front();
    EXPECT_NE(limb._id, 0);
    EXPECT_EQ(rig.world.Get<LimbIdData>(entity).UniqueId, limb._id);
    EXPECT_EQ(rig.world.Get<DamageData>(entity).MinDamage, 12);
    EXPECT_EQ(rig.world.Get<DamageData>(entity).MaxDamage, 12);
    const DamageTimeData timing = rig.world.Get<DamageTimeData>(entity);
    // A limb has a single attack time, so the lower and upper bounds and the current value are all
    // 0.7 and leave no random spread.
    EXPECT_EQ(timing.RandomAttackTime, 0.7f);
    EXPECT_EQ(timing.MinTime, 0.7f);
    EXPECT_EQ(timing.MaxTime, 0.7f);
    EXPECT_EQ(rig.world.Get<Ecs::LocalTransform>(entity).Position, float3(3, 0.5f, 2));
    // A quaternion and its negative describe the same rotation, so the size of the dot product is
    // compared with 1 instead of the components.
    EXPECT_FLOAT_EQ(std::abs(glm::dot(rig.world.Get<Ecs::LocalTransform>(entity).Rotation, turned)), 1.0f);
    // The entity points back to its controller, which lets the entity side reach the scene side.
    EXPECT_EQ(rig.world.Manager().GetComponentObject<AttackerLimbReferenceData>(entity).Reference.Get(), &limb);
    const std::vector<LimbPositionBuffer> poses = rig.Poses();
    // Searches the whole buffer because the earlier reports under id 0 are still in it.
    EXPECT_TRUE(std::any_of(poses.begin(), poses.end(), [&](const LimbPositionBuffer& pose) {
        return pose.UniqueId == limb._id && pose.Position == float3(3, 0.5f, 2);
    })) << "reports go out under the new id";
    EXPECT_EQ(rig.world.TakeErrors(), "");
}

TEST(AttackLimb, ItsEntityFollowsThePoseItReports) {
    LimbRig rig;
    auto& limb = rig.Limb("Blade", float3(1, 0.5f, 2));
    limb.CreateEntityAttacker();
    // 35 frames are a little over the wait, and the entity has its first pose by then.
    rig.Frames(35);
    ASSERT_EQ(rig.LimbEntities().size(), 1u);
    const Ecs::Entity entity = rig.LimbEntities().front();

    const quaternion turned = glm::angleAxis(-1.0f, float3(0, 1, 0));
    limb.GetTransform().LocalPosition = float3(-4, 1, 7);
    limb.GetTransform().LocalRotation = turned;
    rig.Frames(1);  // reported in this frame's late update...
    // Still the old place: this frame's simulation had already run when the new pose was reported.
    EXPECT_EQ(rig.world.Get<Ecs::LocalTransform>(entity).Position, float3(1, 0.5f, 2));
    rig.Frames(1);  // ...and placed in the next frame's simulation
    EXPECT_EQ(rig.world.Get<Ecs::LocalTransform>(entity).Position, float3(-4, 1, 7));
    EXPECT_FLOAT_EQ(std::abs(glm::dot(rig.world.Get<Ecs::LocalTransform>(entity).Rotation, turned)), 1.0f);
}

// Found by a limb that had been asked to go just as its wait ended: the description still went
// out, and the fight got an entity whose scene side was gone by the end of the frame.
TEST(AttackLimb, ALimbAskedToGoWhileItsHandOverIsPendingGetsNoEntity) {
    // The frame in which a hand-over made before the first frame falls due.
    int due = 0;
    {
        LimbRig rig;
        rig.Limb("Blade", float3(0)).CreateEntityAttacker();
        // The limit of 60 frames ends the loop if no entity ever appears; the assertion after it
        // then fails the test instead of letting it hang.
        while (rig.LimbEntities().empty() && due < 60) {
            rig.Frames(1);
            ++due;
        }
        ASSERT_LT(due, 60);
    }
    // Measured instead of fixed, the second case stays on the last frame before the entity would
    // appear even if the wait changes. The first case, after 15 frames, falls in the middle of the
    // wait.
    for (const int askedAfter : {15, due - 1}) {
        SCOPED_TRACE("asked to go after frame " + std::to_string(askedAfter));
        LimbRig rig;
        auto& limb = rig.Limb("Blade", float3(0));
        // The handle can be asked after the object is gone, when the plain reference must no
        // longer be used.
        Scenes::Handle<BaseAttackLimbController> handle(&limb);
        limb.CreateEntityAttacker();
        rig.Frames(askedAfter);
        rig.scenes.Destroy(limb.Owner());
        // Longer than a whole wait of 30 frames, so a hand-over that was still going to happen
        // would have shown up.
        rig.Frames(40);
        EXPECT_EQ(handle.Get(), nullptr);
        EXPECT_TRUE(rig.LimbEntities().empty());
        EXPECT_EQ(rig.world.TakeErrors(), "");
    }
}

TEST(AttackLimb, StartsAndStopsAsOftenAsAskedAndReportsItsShotFromTheAttackClip) {
    LimbRig rig;
    auto& limb = rig.Limb("Blade", float3(2, 1, 0));
    auto& animator = *limb.Owner().GetComponent<Animation::Animator>();
    rig.Frames(1);
    ASSERT_EQ(animator.CurrentStateName(), "Idle");

    limb.StartAttackAnimation();
    // The second start comes before the animator has used the first one's trigger, so it must not
    // lead to a second swing.
    limb.StartAttackAnimation();
    EXPECT_TRUE(limb.IsAttacking());
    rig.Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Swing") << "the start sets the animator's trigger";
    EXPECT_EQ(limb.Model(), RangeAttackModel{}) << "nothing reported before the clip's event";
    rig.Frames(3);  // past 0.1 s into the swing
    EXPECT_EQ(limb.Model(), (RangeAttackModel{float3(2, 1, 0.5f), true})) << "the muzzle's world position";

    // Cleared so that a further report would be noticed in the check after the clip.
    limb.SetModel({});
    limb.StopAttackAnimation();
    EXPECT_FALSE(limb.IsAttacking());
    limb.StopAttackAnimation();
    EXPECT_FALSE(limb.IsAttacking());
    // With the four frames before, this makes 12 frames or 0.4 s since the start, beyond the 0.3 s
    // clip. A repeated swing would still be playing and the state would not be Idle.
    rig.Frames(8);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(limb.Model(), RangeAttackModel{}) << "two starts, one swing, one report";

    limb.StartAttackAnimation();
    // Stopping the particles ends the attack too, without a call to StopAttackAnimation.
    limb.StopParticleSystem();
    EXPECT_FALSE(limb.IsAttacking());
}

TEST(AttackLimb, WithoutAMuzzleTheShotLeavesFromTheLimbAndADisabledLimbHearsNoClip) {
    LimbRig rig;
    auto& limb = rig.Limb("Blade", float3(2, 1, 0), false);
    auto& relay = *limb.Owner().GetComponent<Controllers::AnimationEventHandler>();
    // Calls the relay directly and runs no frame: the limb must be listening as soon as it has
    // been activated.
    relay.TriggerEvent();
    EXPECT_EQ(limb.Model(), (RangeAttackModel{float3(2, 1, 0), true}));

    limb.SetModel({});
    // Disabling cuts the limb off from the relay, and enabling it again must restore the
    // connection.
    limb.SetEnabled(false);
    relay.TriggerEvent();
    EXPECT_EQ(limb.Model(), RangeAttackModel{});
    limb.SetEnabled(true);
    relay.TriggerEvent();
    EXPECT_TRUE(limb.Model().CanAttack);
}

// A limb in a scene without an entity world (a preview, a test scene) must not reach for one.
TEST(AttackLimb, WithoutTheLimbSystemsItOnlyDoesWithoutThem) {
    // Starts before the limb exists, so the warning is caught whenever it is written.
    Tests::LogCapture log("%l: %v");
    Scenes::SceneRuntime scenes;
    Scenes::Scene& scene = scenes.CreateScene("Preview");
    Scenes::SceneObject& object = scenes.CreateObject(scene, "Blade");
    auto& limb = object.AddComponent<Controllers::MeleeAttackLimbController>();
    scenes.Activate(object);
    limb.CreateEntityAttacker();
    // There is no frame loop without an entity world, so the phases are called by hand in order.
    // Forty frames outlast the one-second wait, at whose end the limb would need the spawn system.
    for (int frame = 0; frame < 40; ++frame) {
        scenes.BeginFrame(Frame);
        scenes.Update();
        scenes.LateUpdate();
        scenes.EndOfFrame();
    }
    limb.StartAttackAnimation();  // no limb controller to animate
    EXPECT_TRUE(limb.IsAttacking());
    // The id stays 0 because no hand-over took place.
    EXPECT_EQ(limb._id, 0);
    const std::string text = log.Text();
    EXPECT_NE(text.find("warning: Attacker limb 'Blade' finds no AttackerLimbSpawnSystem"), std::string::npos) << text;
}

// Each case breaks one number in an otherwise plain scene file. Loading must throw, and the
// message must name the object, the component, the field and the bad value, so that a designer can
// find the spot.
TEST(AttackLimbFiles, LimbNumbersThatCannotWorkAreRefusedNamingTheField) {
    RegisterGameTypes();
    struct Case {
        const char* component;
        const char* field;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"type": "MeleeAttackLimbController", "_attackTime": 0})", "_attackTime", "_attackTime is 0, but a limb needs an attack time above 0"},
        {R"({"type": "RangeAttackLimbController", "_damage": -5})", "_damage", "_damage is -5"},
        {R"({"type": "SpecialAttackLimbController", "_typeIndex": -1})", "_typeIndex", "_typeIndex is -1"},
        {R"({"type": "LimbController", "minYaw": 50, "maxYaw": 10})", "minYaw", "minYaw is 50, above maxYaw 10"},
        {R"({"type": "LimbController", "minPitch": 0, "maxPitch": -30})", "minPitch", "minPitch is 0, above maxPitch -30"},
        {R"({"type": "LimbController", "rotationSpeed": -1})", "rotationSpeed", "rotationSpeed is -1"},
    };
    for (const Case& c : cases) {
        // The type's name begins at index 10, just after {"type": and its opening quote, and ends
        // at the next quote. For MeleeAttackLimbController that quote is at 35, which gives a
        // length of 25.
        const std::string type = std::string(c.component).substr(10, std::string(c.component).find('"', 10) - 10);
        Tests::TempAssetRoot assets;
        assets.Write("Scenes/Game.json", std::string(R"({"name": "Game", "objects": [{"name": "Limb", "components": [)") + c.component + "]}]}");
        Scenes::SceneRuntime runtime;
        runtime.SetSceneBuilder(Scenes::SceneLoader::Builder());
        try {
            runtime.LoadScene("Game");
            // Reached only when loading threw nothing, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "the scene loaded with " << c.component;
        } catch (const std::runtime_error& error) {
            // Looks for the expected text inside the message, so the loader may put more before or
            // after it, as behind "_damage is -5".
            EXPECT_NE(std::string(error.what())
                          .find("object 'Limb', component '" + type + "', field '" + c.field + "': " + c.problem),
                      std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
