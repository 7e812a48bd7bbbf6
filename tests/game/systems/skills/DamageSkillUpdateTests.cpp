// The picks of the fire-arrow, poison, thunder and shield skills: each unlocks its skill entity and
// writes the picked level's values in place of the previous level's. The running attack timers
// are kept.
#include <gtest/gtest.h>

#include "game/systems/skills/FireArrowUpdateSkillSystem.h"
#include "game/systems/skills/PoisonUpdateSkillSystem.h"
#include "game/systems/skills/SkillHandOvers.h"
#include "game/systems/skills/ShieldUpdateSkillSystem.h"
#include "game/systems/skills/ThunderUpdateSkillSystem.h"
#include "tests/game/systems/skills/SkillWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Entity = Ecs::Entity;
using FireArrowModel = Systems::FireArrowUpdateSkillSystem::FireArrowValueDataModel;
using PoisonModel = Systems::PoisonUpdateSkillSystem::ThreeForPoisonValueDataModel;
using ThunderModel = Systems::ThunderUpdateSkillSystem::FourValueDataModel;
using ShieldModel = Systems::ShieldUpdateSkillSystem::ShieldValueDataModel;

// Each test adds only the update system it needs, builds a skill entity with matching components,
// records a pick with SetData and runs a frame. The helpers read the components that the attacking
// skills share.
class DamageSkillUpdate : public ::testing::Test {
protected:
    // Kind adds the tags and data that set one attacking skill apart from another. The two running
    // timers start at 0.7 and 0.3 so that a reset would show, while the interval limits start at
    // zero so that a pick has to fill them in.
    template <class... Kind>
    Entity AttackerSkill() {
        const Entity e = skills.Skill<AttackerSkillTag, DamageData, DamageTimeData, Kind...>();
        skills.Manager().SetComponentData(e, DamageTimeData{{}, 0.7f, 0.3f, 0.0f, 0.0f});
        return e;
    }
    // The unlock tag is already on the entity and is switched on by the pick, so the test asks
    // whether it is enabled, not whether it is present.
    bool Unlocked(Entity e) { return skills.world.IsEnabled<UnlockedSkillTag>(e); }
    DamageData Damage(Entity e) { return skills.world.Get<DamageData>(e); }
    DamageTimeData Time(Entity e) { return skills.world.Get<DamageTimeData>(e); }
    // A pick writes one number to both ends of a range, so minimum and maximum must match. The
    // timer checks expect the 0.7 and 0.3 set by AttackerSkill, so the entity has to come from
    // there.
    void ExpectDamageAndInterval(Entity e, int32_t damage, float interval) {
        EXPECT_EQ(Damage(e).MinDamage, damage);
        EXPECT_EQ(Damage(e).MaxDamage, damage);
        EXPECT_EQ(Time(e).MinTime, interval);
        EXPECT_EQ(Time(e).MaxTime, interval);
        EXPECT_EQ(Time(e).CurrentAttackTime, 0.7f) << "the running timer is kept";
        EXPECT_EQ(Time(e).RandomAttackTime, 0.3f);
    }

    Tests::SkillWorld skills;
};

TEST_F(DamageSkillUpdate, AFireArrowPickUnlocksAndShowsTheSkillWithItsLevelsValues) {
    auto& update = skills.world.Add<Systems::FireArrowUpdateSkillSystem>();
    const Entity skill = AttackerSkill<FireArrowSkillTag, FireArrowSkillData, SkillFollowData>();
    // The height of -100 stands for a hidden skill. The pick must raise it to 1, which is how it
    // becomes visible around the player.
    skills.Manager().SetComponentData(skill, SkillFollowData{{}, -100.0f});
    skills.world.Frame();
    EXPECT_FALSE(Unlocked(skill));

    // The four values are the arrow count, the interval, the damage and the level. The damage of
    // 10.9 is cut to 10.
    update.SetData(FireArrowModel{3, 2.0f, 10.9f, 0});
    skills.world.Frame();
    EXPECT_TRUE(Unlocked(skill));
    ExpectDamageAndInterval(skill, 10, 2.0f);
    EXPECT_EQ(skills.world.Get<FireArrowSkillData>(skill).FireCount, 3);
    EXPECT_EQ(skills.world.Get<FireArrowSkillData>(skill).Level, 0);
    EXPECT_EQ(skills.world.Get<SkillFollowData>(skill).YPosition, 1.0f);

    // Every value differs from the first pick, and some are lower, so adding or keeping the larger
    // would fail: the damage must be 7, not 17, and the count 5, not 8.
    update.SetData(FireArrowModel{5, 1.5f, 7.0f, 1});
    skills.world.Frame();
    ExpectDamageAndInterval(skill, 7, 1.5f);
    EXPECT_EQ(skills.world.Get<FireArrowSkillData>(skill).FireCount, 5) << "replaced, not added";
    EXPECT_EQ(skills.world.Get<FireArrowSkillData>(skill).Level, 1);
}

TEST_F(DamageSkillUpdate, APoisonPickTakesTheIntervalFromTheDurationAndTheCloudsLifeFromTheInterval) {
    auto& update = skills.world.Add<Systems::PoisonUpdateSkillSystem>();
    const Entity cloud = skills.Manager().CreateEntity<Ecs::TemplateTag>();
    const Entity holder = skills.Manager().CreateEntity<PhysicsDataHolderData>();
    // The holder only names the cloud template. The pick copies that entity into the skill's own
    // data, where the test looks for it below.
    skills.Manager().SetComponentData(holder, PhysicsDataHolderData{{}, cloud});
    const Entity skill = AttackerSkill<PoisonSkillTag, PoisonSkillData>();

    // The second value, 4.0, ends up as both attack interval limits, and the third, 2.5, as the
    // Duration. All the values differ, so swapping any two of them would fail a check below.
    update.SetData(PoisonModel{1.75f, 4.0f, 2.5f, 12.99f, 2});
    skills.world.Frame();
    EXPECT_TRUE(Unlocked(skill));
    ExpectDamageAndInterval(skill, 12, 4.0f);
    const PoisonSkillData data = skills.world.Get<PoisonSkillData>(skill);
    EXPECT_EQ(data.Scale, 1.75f);
    EXPECT_EQ(data.Duration, 2.5f);
    EXPECT_EQ(data.Entity, cloud);
    EXPECT_TRUE(data.IsContinueDamage);
    EXPECT_EQ(data.Level, 2);
}

TEST_F(DamageSkillUpdate, APoisonPickWaitsForExactlyOneCloudHolderAndSaysSoOnce) {
    auto& update = skills.world.Add<Systems::PoisonUpdateSkillSystem>();
    const Entity skill = AttackerSkill<PoisonSkillTag, PoisonSkillData>();
    update.SetData(PoisonModel{1.75f, 4.0f, 2.5f, 12.0f, 0});
    // The first update has no holder, so the pick stays pending and one error is logged. Later
    // updates use plain Frame because the same gap must not be reported again.
    skills.world.FrameAllowingErrors();
    EXPECT_NE(skills.world.TakeErrors().find("exactly one PhysicsDataHolderData, which names the poison cloud template; "
                                             "the world has 0"),
              std::string::npos);
    for (int i = 0; i < 5; ++i) skills.world.Frame();
    EXPECT_FALSE(Unlocked(skill));

    const Entity cloud = skills.Manager().CreateEntity<Ecs::TemplateTag>();
    // Both holders name the same cloud, and the pick still waits: the rule is about the number of
    // holders, not about whether they agree.
    for (int i = 0; i < 2; ++i) {
        const Entity holder = skills.Manager().CreateEntity<PhysicsDataHolderData>();
        skills.Manager().SetComponentData(holder, PhysicsDataHolderData{{}, cloud});
    }
    skills.world.Frame();
    EXPECT_FALSE(Unlocked(skill)) << "two holders are no better than none";

    // Either holder may go, since both name the same cloud, so the order of the query result does
    // not matter.
    skills.Manager().DestroyEntity(
        skills.Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<PhysicsDataHolderData>()).ToEntityArray()[0]);
    // No SetData comes before this update. The record made at the start of the test is the one
    // that is applied.
    skills.world.Frame();
    EXPECT_TRUE(Unlocked(skill));
    EXPECT_EQ(skills.world.Get<PoisonSkillData>(skill).Entity, cloud);
}

TEST_F(DamageSkillUpdate, AThunderPickSetsReachStrikesIntervalAndDamageAndLeavesItsLevelAtZero) {
    auto& update = skills.world.Add<Systems::ThunderUpdateSkillSystem>();
    const Entity skill = AttackerSkill<ThunderSkillTag, ThunderSkillData>();
    // LevelValue1 becomes the radius and LevelValue2 the number of enemies to strike. The damage
    // of 25.5 is cut to 25. With Level not assigned, the skill's level must read 0.
    ThunderModel model;  // as its controller fills it: Level left out
    model.LevelValue1 = 6.5f;
    model.LevelValue2 = 4;
    model.TimeValue = 3.0f;
    model.DamageValue = 25.5f;
    update.SetData(model);
    skills.world.Frame();
    EXPECT_TRUE(Unlocked(skill));
    ExpectDamageAndInterval(skill, 25, 3.0f);
    const ThunderSkillData data = skills.world.Get<ThunderSkillData>(skill);
    EXPECT_EQ(data.Radius, 6.5f);
    EXPECT_EQ(data.ToDamageEnemyCount, 4);
    EXPECT_EQ(data.Level, 0);
}

TEST_F(DamageSkillUpdate, AShieldPickReArmsAUsedUpShield) {
    auto& update = skills.world.Add<Systems::ShieldUpdateSkillSystem>();
    const Entity skill = skills.Skill<DefenceSkillTag, ShieldSkillTag, ShieldSkillData, SkillFollowData>();
    update.SetData(ShieldModel{5.0f, 0});
    skills.world.Frame();
    EXPECT_TRUE(Unlocked(skill));

    // Broken and half recovered: a second pick brings it up at once.
    skills.Manager().SetComponentData(skill, ShieldSkillData{{}, 5.0f, 2.5f, 1, 1, false, 0});
    // The pick carries only a lifetime and a level. The rest is a reset: the used count goes from
    // 1 back to 0, the timer from 2.5 to 0, and the shield turns active without finishing its
    // recovery.
    update.SetData(ShieldModel{4.0f, 1});
    skills.world.Frame();
    const ShieldSkillData data = skills.world.Get<ShieldSkillData>(skill);
    EXPECT_TRUE(data.IsActive);
    EXPECT_EQ(data.CurrentProtectCount, 0);
    EXPECT_EQ(data.MaxProtectCount, 1);
    EXPECT_EQ(data.CurrentLifeTime, 0.0f);
    EXPECT_EQ(data.MaxLifeTime, 4.0f);
    EXPECT_EQ(data.Level, 1);
    EXPECT_EQ(skills.world.Get<SkillFollowData>(skill).YPosition, 1.0f);
}

TEST_F(DamageSkillUpdate, APickIsWrittenOnceAndOnlyTheLastRecordBeforeAnUpdateCounts) {
    auto& update = skills.world.Add<Systems::FireArrowUpdateSkillSystem>();
    const Entity skill = AttackerSkill<FireArrowSkillTag, FireArrowSkillData, SkillFollowData>();
    update.SetData(FireArrowModel{3, 2.0f, 10.0f, 0});
    update.SetData(FireArrowModel{4, 1.0f, 20.0f, 1});
    skills.world.Frame();
    EXPECT_EQ(Damage(skill).MaxDamage, 20);

    // What the damage systems do to the entity afterwards is theirs: no later update rewrites it.
    skills.Manager().SetComponentData(skill, SkillFollowData{{}, -100.0f});
    // No pick is pending here, so the height set by hand must stay. If the old record were applied
    // again, the height would jump back to 1.
    skills.world.Frame();
    EXPECT_EQ(skills.world.Get<SkillFollowData>(skill).YPosition, -100.0f);
}

TEST_F(DamageSkillUpdate, APickNotAppliedWhenTheFightEndsIsDropped) {
    auto& fireArrow = skills.world.Add<Systems::FireArrowUpdateSkillSystem>();
    auto& poison = skills.world.Add<Systems::PoisonUpdateSkillSystem>();
    auto& thunder = skills.world.Add<Systems::ThunderUpdateSkillSystem>();
    auto& shield = skills.world.Add<Systems::ShieldUpdateSkillSystem>();
    // All four picks are recorded before any skill entity exists, so none of them can unlock
    // anything before Clear.
    fireArrow.SetData(FireArrowModel{3, 2.0f, 10.0f, 0});
    poison.SetData(PoisonModel{1.0f, 1.0f, 1.0f, 1.0f, 0});
    thunder.SetData(ThunderModel{});
    shield.SetData(ShieldModel{5.0f, 0});
    skills.world.FrameAllowingErrors();  // the poison pick reports its missing holder
    // The returned text is dropped, because the missing holder is expected here and another test
    // checks its message.
    skills.world.TakeErrors();
    Systems::SkillHandOvers::Clear(skills.world.World);

    // The holder is supplied so that a surviving poison pick would have what it needs. Without it,
    // the poison skill would stay locked for the wrong reason.
    const Entity cloud = skills.Manager().CreateEntity<Ecs::TemplateTag>();
    const Entity holder = skills.Manager().CreateEntity<PhysicsDataHolderData>();
    skills.Manager().SetComponentData(holder, PhysicsDataHolderData{{}, cloud});
    // The underscore keeps the array from hiding the fixture's skills member, which the
    // initializers still use. The order counts too: index 1 is the poison skill, which the last
    // check reads.
    const Entity skills_[] = {
        AttackerSkill<FireArrowSkillTag, FireArrowSkillData, SkillFollowData>(),
        AttackerSkill<PoisonSkillTag, PoisonSkillData>(),
        AttackerSkill<ThunderSkillTag, ThunderSkillData>(),
        skills.Skill<DefenceSkillTag, ShieldSkillTag, ShieldSkillData, SkillFollowData>(),
    };
    skills.world.Frame();
    for (Entity e : skills_) EXPECT_FALSE(Unlocked(e));

    // Clear drops the pending records but leaves the systems usable, so a pick recorded afterwards
    // is applied as usual.
    poison.SetData(PoisonModel{1.0f, 1.0f, 1.0f, 1.0f, 0});
    skills.world.Frame();
    EXPECT_TRUE(Unlocked(skills_[1])) << "a new fight's pick is applied";
}

}  // namespace
