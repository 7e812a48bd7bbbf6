// The skills in the fight's own scene, run by the game's session: picks handed to the systems as
// the skill controllers hand them, and what is left of them once the fight's scene goes. Guards and
// guardians are copies of the scene's templates and go with it, so a second fight starts with
// none; a pick not yet applied goes with it too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/TransformComponents.h"
#include "game/GameTypes.h"
#include "game/app/GameSession.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/components/SkillComponents.h"
#include "game/systems/skills/DefenderUpdateSkillSystem.h"
#include "game/systems/skills/DefendersXZMoveSystem.h"
#include "game/systems/skills/GuardianUpdateSkillSystem.h"
#include "game/systems/skills/MagnetUpdateSkillSystem.h"
#include "game/systems/skills/ShieldUpdateSkillSystem.h"
#include "tests/support/LimbAreaSeeds.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempPreferences.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using namespace Velmora::Systems;
using Entity = Ecs::Entity;

// At 30 steps a second, Run(3) moves the game on by a tenth of a second.
constexpr float Frame = 1.0f / 30.0f;

// Each test gets a fixture of its own, and with it a new session that has already loaded the Game
// scene, so picks made in one test cannot reach the next.
class SkillScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument, 0, keeps a value that is already in the environment, so a driver
        // chosen outside the tests wins over these two.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        RegisterGameTypes();
        // The types and limb areas come before the session is built and the scene loaded, so the
        // load already finds them in place.
        Tests::SeedLimbAreas(Tests::TwoBladesAndAMortar());
        session = std::make_unique<GameSession>(true);
        session->Load("Game");
        Run(3);
    }
    // Ends the session while the log capture and the preferences, which are fixture members, are
    // still alive.
    void TearDown() override { session.reset(); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) session->Loop.RunFrame(Frame);
    }
    Ecs::EntityManager& Manager() { return session->World.EntityManager(); }
    template <class T>
    T& System() {
        T* system = session->World.GetExistingSystem<T>();
        EXPECT_NE(system, nullptr);
        return *system;
    }
    std::vector<Entity> All(const Ecs::EntityQueryDesc& desc) { return Manager().CreateEntityQuery(desc).ToEntityArray(); }
    std::vector<Entity> Guardians() { return All(Ecs::EntityQueryDesc().WithAll<GuardianSkillTag>()); }
    std::vector<Entity> Guards() { return All(Ecs::EntityQueryDesc().WithAll<DefenderTag>()); }
    std::vector<std::string> Complaints() const {
        std::vector<std::string> lines = log.Lines();
        // The capture's pattern puts the level first, so "warning: ..." stays in the list and
        // "info: ..." is erased.
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("warning") && !line.starts_with("error"); });
        return lines;
    }
    // Hands over two picks of each skill. The frame after each pair gives the systems an update in
    // which to apply it before the next values arrive; the last argument of the defender's data
    // goes from 0 to 1 between them.
    void PickGuardianAndDefender() {
        System<GuardianUpdateSkillSystem>().SetData(ThreeValueDataModel{0.0f, 3.0f, 1.0f, 12.0f});
        System<DefenderUpdateSkillSystem>().SetData({5.0f, 3.0f, 0});
        Run(1);
        System<GuardianUpdateSkillSystem>().SetData(ThreeValueDataModel{1.0f, 3.5f, 1.0f, 14.0f});
        System<DefenderUpdateSkillSystem>().SetData({5.0f, 3.0f, 1});
        Run(1);
    }

    // Declared before the session, so that the capture is already listening when the session is
    // built and still there when it ends.
    Tests::LogCapture log{"%l: %v"};
    Tests::TempPreferences preferences;
    std::unique_ptr<GameSession> session;
};

TEST_F(SkillScene, PicksBringOneGuardianByThePlayerAndAGuardPerPick) {
    PickGuardianAndDefender();
    std::vector<float3> ring{{1, 0, 0}, {-1, 0, 0}};
    System<DefendersXZMoveSystem>().SetData(ring);
    Run(2);

    // Two guardian picks leave one guardian, and it carries the second pick's numbers: damage 14
    // instead of 12 and range 3.5 instead of 3.
    ASSERT_EQ(Guardians().size(), 1u);
    const Entity guardian = Guardians()[0];
    EXPECT_EQ(Manager().GetComponentData<DamageData>(guardian).MaxDamage, 14);
    EXPECT_EQ(Manager().GetComponentData<GuardianPropertieData>(guardian).Range, 3.5f);
    const float3 player = Manager().GetComponentData<Ecs::LocalTransform>(Manager().GetSingletonEntity<PlayerTag>()).Position;
    const float3 at = Manager().GetComponentData<Ecs::LocalTransform>(guardian).Position;
    EXPECT_EQ(float2(at.x, at.z), float2(player.x, player.z));
    EXPECT_EQ(at.y, 0.5f) << "follow height 0 plus the template's offset";

    ASSERT_EQ(Guards().size(), 2u);
    // The ring's points have y 0, yet the guards are expected at height 1, so their height does
    // not come from the positions handed in.
    for (Entity guard : Guards()) EXPECT_EQ(Manager().GetComponentData<Ecs::LocalTransform>(guard).Position.y, 1.0f);
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

TEST_F(SkillScene, ASecondFightStartsWithoutTheFirstOnesGuardsAndGuardian) {
    PickGuardianAndDefender();
    System<ShieldUpdateSkillSystem>().SetData({4.0f, 0});
    Run(2);
    ASSERT_EQ(Guardians().size(), 1u);
    ASSERT_EQ(Guards().size(), 2u);

    session->Load("Game");
    // Checked twice: here for copies that survived the load itself, and again after three frames
    // for copies the systems might make anew from values they still held.
    EXPECT_TRUE(Guardians().empty());
    EXPECT_TRUE(Guards().empty());
    Run(3);
    EXPECT_TRUE(Guardians().empty());
    EXPECT_TRUE(Guards().empty());
    const auto unlocked = All(Ecs::EntityQueryDesc().WithAll<SkillTag, UnlockedSkillTag>());
    EXPECT_TRUE(unlocked.empty()) << "every skill of the new fight is locked";
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

TEST_F(SkillScene, APickNotYetAppliedWhenTheFightsSceneGoesIsDropped) {
    // Read from the scene instead of written as a number, so a change to the designer's value does
    // not break the test. The pick asks for 5 more, which makes an applied pick visible in the
    // last check.
    const float bakedRange =
        Manager().GetComponentData<PlayerCollectibleComponent>(Manager().GetSingletonEntity<PlayerTag>()).CollectibleRange;
    System<MagnetUpdateSkillSystem>().SetData(OneValueDataModel{bakedRange + 5.0f});
    System<GuardianUpdateSkillSystem>().SetData(ThreeValueDataModel{0.0f, 3.0f, 1.0f, 12.0f});
    System<DefenderUpdateSkillSystem>().SetData({5.0f, 3.0f, 0});

    // No frame may run between the picks and this load. One would let the systems apply them, and
    // the test would no longer cover a pending pick.
    session->Load("Game");
    Run(3);
    EXPECT_TRUE(Guardians().empty());
    EXPECT_TRUE(Guards().empty());
    // The player is looked up again because the entity from before the load belonged to the scene
    // that went.
    EXPECT_EQ(Manager().GetComponentData<PlayerCollectibleComponent>(Manager().GetSingletonEntity<PlayerTag>()).CollectibleRange,
              bakedRange);
}

}  // namespace
