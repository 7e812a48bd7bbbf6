// The defender skill: a pick unlocks it and adds a guard; the guards stand on the ring the scene
// hands over, rise and sink with the active / cooldown cycle, and destroy the enemy projectiles
// they touch while they stand.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/systems/skills/DefenderProcessSystem.h"
#include "game/systems/skills/DefenderSkillSystem.h"
#include "game/systems/skills/DefenderUpdateSkillSystem.h"
#include "game/systems/skills/DefendersXZMoveSystem.h"
#include "game/systems/skills/DefendersYMoveSystem.h"
#include "game/systems/skills/SkillHandOvers.h"
#include "tests/game/systems/skills/SkillWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Entity = Ecs::Entity;
using Model = Systems::DefenderUpdateSkillSystem::DefenderValueDataModel;

// The base fixture makes a guard template and the skill entity that uses it, but adds no systems.
// The tests and the derived fixtures add those, so ring movement, the cycle and the destruction of
// projectiles can be checked apart.
class DefenderSkill : public ::testing::Test {
protected:
    void SetUp() override {
        // The template comes first because the skill entity is built from its handle.
        guardTemplate = skills.GuardTemplate();
        skill = skills.DefenderSkill(guardTemplate);
    }
    // A new query runs on each call, so guards added since the last call are included. The
    // template made in SetUp is not counted: the first test expects an empty list before any pick.
    std::vector<Entity> Guards() {
        return skills.Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<DefenderTag>()).ToEntityArray();
    }
    float3 At(Entity e) { return skills.world.Get<Ecs::LocalTransform>(e).Position; }
    DefenderSkillData Data() { return skills.world.Get<DefenderSkillData>(skill); }
    float Height() { return skills.world.Get<SkillFollowData>(skill).YPosition; }

    Tests::SkillWorld skills;
    Entity guardTemplate, skill;
};

TEST_F(DefenderSkill, EachPickUnlocksRestartsTheActivePeriodAndAddsAGuard) {
    auto& update = skills.world.Add<Systems::DefenderUpdateSkillSystem>();
    skills.world.Frame();
    EXPECT_TRUE(Guards().empty()) << "no guard before the first pick";
    EXPECT_FALSE(skills.world.IsEnabled<UnlockedSkillTag>(skill));

    update.SetData(Model{5.0f, 3.0f, 0});
    skills.world.Frame();
    // A pick applied twice would show up as a second guard, and the count below must be 1.
    skills.world.Frame();  // applied once
    EXPECT_TRUE(skills.world.IsEnabled<UnlockedSkillTag>(skill));
    EXPECT_EQ(Height(), 1.0f);
    EXPECT_EQ(Data().MaxLifeTime, 5.0f);
    EXPECT_EQ(Data().MaxActiveAgainTime, 3.0f);
    EXPECT_TRUE(Data().IsActive);
    EXPECT_EQ(Data().Level, 0);
    ASSERT_EQ(Guards().size(), 1u);
    EXPECT_FALSE(skills.Manager().HasComponent<Ecs::TemplateTag>(Guards()[0]));

    // Mid-cooldown, a pick brings the guards back out with the new level's timings.
    skills.Manager().SetComponentData(skill, DefenderSkillData{{}, 5.0f, 0.0f, 3.0f, 1.5f, false, 0});
    skills.Manager().SetComponentData(skill, SkillFollowData{{}, -100.0f});
    update.SetData(Model{6.0f, 2.5f, 1});
    skills.world.Frame();
    const DefenderSkillData data = Data();
    EXPECT_TRUE(data.IsActive);
    EXPECT_EQ(data.CurrentLifeTime, 0.0f);
    EXPECT_EQ(data.CurrentActiveAgainTime, 0.0f);
    EXPECT_EQ(data.MaxLifeTime, 6.0f);
    EXPECT_EQ(data.MaxActiveAgainTime, 2.5f);
    EXPECT_EQ(data.Level, 1);
    EXPECT_EQ(Height(), 1.0f);

    // Three picks have now been made, so three guards are expected. Earlier guards stay, unlike
    // the level's values, which are replaced.
    update.SetData(Model{6.0f, 2.5f, 2});
    skills.world.Frame();
    EXPECT_EQ(Guards().size(), 3u) << "one guard per pick";
}

// The cycle's arithmetic in steps of half a second, which sum exactly: 10 updates out, 6 down.
class DefenderCycle : public DefenderSkill {
protected:
    // The base SetUp must run first, since it creates the skill that the pick changes. The pick is
    // recorded here but waits for the first Step. From then on the skill's timers decide its
    // height, and the Y move system passes that height to the guards.
    void SetUp() override {
        DefenderSkill::SetUp();
        skills.world.Add<Systems::DefenderUpdateSkillSystem>().SetData(Model{5.0f, 3.0f, 0});
        skills.world.Add<Systems::DefenderSkillSystem>();
        skills.world.Add<Systems::DefendersYMoveSystem>();
    }
    // The world is updated directly instead of through Frame so that the test chooses the time
    // step. The elapsed time is advanced before it is passed on, so the first update sees 0.5.
    void Step() {
        skills.world.World.SetTime(elapsed += 0.5, 0.5f);
        skills.world.World.Update();
    }
    double elapsed = 0;
};

TEST_F(DefenderCycle, GuardsStandForTheActivePeriodAndSinkForTheCooldown) {
    std::vector<float> heights;
    // One cycle is 10 + 6 = 16 updates. Updates 1 to 10 read 1, 11 to 16 read -100, 17 to 26 read
    // 1 again, and update 27 is the first of the second cooldown. Stopping there checks all four
    // changes of state, the last one included.
    for (int update = 1; update <= 27; ++update) {
        Step();
        // This also protects the index on the next line: an assertion ends the test before an
        // empty list is read.
        ASSERT_EQ(Guards().size(), 1u);
        heights.push_back(At(Guards()[0]).y);
    }
    std::vector<float> expected;
    for (int cycle = 0; cycle < 2; ++cycle) {
        expected.insert(expected.end(), 10, 1.0f);     // 5 s out
        expected.insert(expected.end(), 6, -100.0f);  // 3 s down
    }
    // The pick's own update counts the first half second of the period.
    expected.resize(27);
    EXPECT_EQ(heights, expected);
}

TEST_F(DefenderCycle, APausedOrLockedSkillHoldsItsTimers) {
    for (int i = 0; i < 4; ++i) Step();
    const DefenderSkillData before = Data();
    EXPECT_EQ(before.CurrentLifeTime, 2.0f);

    skills.Paused(skill);
    // Twenty steps are 10 seconds, longer than the whole cycle of 8, so a timer that kept running
    // could not go unnoticed.
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(Data().CurrentLifeTime, 2.0f);
    EXPECT_TRUE(Data().IsActive);

    // The pause is lifted before the skill is locked, so that the lock alone has to hold the
    // timers in the second half.
    skills.InPlay(skill);
    skills.world.SetEnabled<UnlockedSkillTag>(skill, false);
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(Data().CurrentLifeTime, 2.0f);

    skills.world.SetEnabled<UnlockedSkillTag>(skill, true);
    // One step adds exactly 0.5 to the held 2.0. The 20 seconds spent paused or locked are not
    // made up.
    Step();
    EXPECT_EQ(Data().CurrentLifeTime, 2.5f);
}

TEST_F(DefenderSkill, GuardsTakeTheRingsXAndZInOrderAndKeepTheirHeight) {
    auto& xz = skills.world.Add<Systems::DefendersXZMoveSystem>();
    const Entity a = skills.Guard({0, 1, 0});
    const Entity b = skills.Guard({0, 2, 0});
    const Entity c = skills.Guard({7, 3, 7});
    {
        // The array goes out of scope before the update, so the system has to keep its own copy of
        // the positions. Their height of 50 must not reach the guards, which keep heights 1, 2 and
        // 3.
        std::vector<float3> ring{{1, 50, 2}, {-1, 50, -2}};
        xz.SetData(ring);
        ring.assign({{9, 9, 9}, {9, 9, 9}});  // the caller refills its array before the update
    }
    skills.world.Frame();
    EXPECT_EQ(At(a), float3(1, 1, 2));
    EXPECT_EQ(At(b), float3(-1, 2, -2));
    EXPECT_EQ(At(c), float3(7, 3, 7)) << "no ring position for the third guard";

    // Positions apply once per hand-over; a frame without one leaves the guards.
    skills.Manager().SetComponentData(a, Ecs::LocalTransform::FromPosition({4, 1, 4}));
    skills.world.Frame();
    EXPECT_EQ(At(a), float3(4, 1, 4));

    // More positions than guards: the extra ones go unused. None at all moves nobody.
    xz.SetData(std::vector<float3>{{5, 0, 5}, {6, 0, 6}, {7, 0, 8}, {8, 0, 8}});
    skills.world.Frame();
    EXPECT_EQ(At(c), float3(7, 3, 8));
    xz.SetData({});
    skills.world.Frame();
    EXPECT_EQ(At(a), float3(5, 1, 5));
}

TEST_F(DefenderSkill, RingPositionsLeftWhenTheFightEndsAreDropped) {
    auto& xz = skills.world.Add<Systems::DefendersXZMoveSystem>();
    xz.SetData(std::vector<float3>{{1, 0, 2}});
    // If the position survived this call, the guard made next would be moved to (1, 1, 2) by the
    // update.
    Systems::SkillHandOvers::Clear(skills.world.World);
    const Entity guard = skills.Guard({0, 1, 0});
    skills.world.Frame();
    EXPECT_EQ(At(guard), float3(0, 1, 0));
}

TEST_F(DefenderSkill, RingPositionsWaitForAGuard) {
    auto& xz = skills.world.Add<Systems::DefendersXZMoveSystem>();
    skills.world.Add<Systems::DefendersYMoveSystem>();
    xz.SetData(std::vector<float3>{{1, 0, 2}});
    // Unlike a damage pick without a limb, positions without a guard are not used up. In the next
    // update the ring supplies x and z, while y comes from the skill, which has had no pick and is
    // still at -100.
    skills.world.Frame();  // no guard yet: the positions wait
    const Entity guard = skills.Guard({0, 5, 0});
    skills.world.Frame();
    EXPECT_EQ(At(guard), float3(1, -100, 2)) << "the locked skill's parked height";
}

class DefenderProcess : public DefenderSkill {
protected:
    void SetUp() override {
        DefenderSkill::SetUp();
        skills.world.Add<Systems::DefenderProcessSystem>();
    }
    // A projectile is marked by enabling its DestroyTag. The entity itself still exists after the
    // update.
    bool Marked(Entity e) { return skills.world.IsEnabled<DestroyTag>(e); }
};

TEST_F(DefenderProcess, AProjectileStrictlyWithinThreeQuartersOfAGuardIsMarked) {
    const float3 guard(2, 1, 3);
    skills.Guard(guard);
    struct Case {
        float3 offset;
        bool marked;
    };
    // The reach is a distance in all three dimensions, not a limit per axis. An offset of 0.4 on
    // each axis is about 0.69 away and is marked; 0.45 on each is about 0.78 and is not, although
    // every axis is below 0.75. The rows at exactly 0.75 show that the limit itself is outside,
    // and these positions are exact in binary.
    const Case cases[] = {
        {{0.74f, 0, 0}, true},   {{0.75f, 0, 0}, false},   {{0, 0, -0.74f}, true}, {{0, -0.75f, 0}, false},
        {{0, 0.74f, 0}, true},   {{0.4f, 0.4f, 0.4f}, true}, {{0.45f, 0.45f, 0.45f}, false}, {{0, 0, 0}, true},
        {{0.6f, 0, 0.6f}, false}, {{0.5f, 0, 0.5f}, true},
    };
    std::vector<Entity> projectiles;
    for (const Case& c : cases) projectiles.push_back(skills.EnemyProjectile(guard + c.offset));
    skills.world.Frame();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Marked(projectiles[i]), cases[i].marked);
        EXPECT_TRUE(skills.Manager().Exists(projectiles[i])) << "removal is DestroySystem's";
    }
}

TEST_F(DefenderProcess, EveryGuardProtectsInAnyGameState) {
    skills.Guard({0, 1, 0});
    skills.Guard({10, 1, 0});
    // The first two projectiles are 0.5 from one guard each, so both guards have to be checked.
    // The third is 5 away from either.
    const Entity near0 = skills.EnemyProjectile({0.5f, 1, 0});
    const Entity near10 = skills.EnemyProjectile({10, 1, 0.5f});
    const Entity between = skills.EnemyProjectile({5, 1, 0});
    for (Entity e : {near0, near10, between}) {
        // The state tags are added and set to paused to show that the process system does not
        // filter projectiles by game state.
        skills.Manager().AddComponent<PlayStateTag>(e);
        skills.Manager().AddComponent<PauseStateTag>(e);
        skills.Paused(e);
    }
    skills.world.Frame();
    EXPECT_TRUE(Marked(near0));
    EXPECT_TRUE(Marked(near10));
    EXPECT_FALSE(Marked(between));
}

TEST_F(DefenderProcess, AGuardInCooldownLetsProjectilesPass) {
    skills.world.Add<Systems::DefenderUpdateSkillSystem>().SetData(Model{0.5f, 3.0f, 0});
    skills.world.Add<Systems::DefenderSkillSystem>();
    skills.world.Add<Systems::DefendersYMoveSystem>();
    skills.world.Frame();
    ASSERT_EQ(Guards().size(), 1u);
    const Entity guard = Guards()[0];
    // The projectile sits where the standing guard is; while the guard is down it is out of reach.
    for (int i = 0; i < 30 && At(guard).y != -100.0f; ++i) skills.world.Frame();
    ASSERT_EQ(At(guard).y, -100.0f);
    // The projectile is at the guard's x and z but at height 1, which is 101 above the sunk guard
    // and far beyond the reach of 0.75.
    const Entity projectile = skills.EnemyProjectile(float3(At(guard).x, 1, At(guard).z));
    skills.world.Frame();
    EXPECT_FALSE(Marked(projectile));
}

TEST_F(DefenderProcess, WithoutAnyGuardNothingIsMarked) {
    const Entity projectile = skills.EnemyProjectile({0, 0, 0});
    skills.world.Frame();
    EXPECT_FALSE(Marked(projectile));
}

}  // namespace
