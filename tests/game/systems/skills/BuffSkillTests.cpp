// The buff skills that act through the world: damage added to the attacker limbs, health added to
// the player, the magnet's pick-up range. A pick is applied once, at the next update with a player.
#include <gtest/gtest.h>

#include "game/systems/skills/DamageIncreaseSkillSystem.h"
#include "game/systems/skills/HealthSkillSystem.h"
#include "game/systems/skills/MagnetUpdateSkillSystem.h"
#include "game/systems/skills/SkillHandOvers.h"
#include "tests/game/systems/skills/SkillWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Systems::OneValueDataModel;
using Entity = Ecs::Entity;

// The fixture puts the three systems into one world. A test records a pick with SetData and then
// calls Frame, and nothing changes before that update. All three systems run in each frame, so a
// test about one of them also runs the other two with no pick recorded.
class BuffSkills : public ::testing::Test {
protected:
    void SetUp() override {
        // Add returns a reference, so these pointers are borrowed and nothing in the fixture
        // deletes them. They are null until SetUp has run.
        damage = &skills.world.Add<Systems::DamageIncreaseSkillSystem>();
        health = &skills.world.Add<Systems::HealthSkillSystem>();
        magnet = &skills.world.Add<Systems::MagnetUpdateSkillSystem>();
    }
    DamageData Damage(Entity e) { return skills.world.Get<DamageData>(e); }
    HealthData Health(Entity e) { return skills.world.Get<HealthData>(e); }
    float Range(Entity e) { return skills.world.Get<PlayerCollectibleComponent>(e).CollectibleRange; }

    Tests::SkillWorld skills;
    Systems::DamageIncreaseSkillSystem* damage = nullptr;
    Systems::HealthSkillSystem* health = nullptr;
    Systems::MagnetUpdateSkillSystem* magnet = nullptr;
};

// The value is cut toward zero before it is added to both ends of the damage range, so the width
// of the range stays the same.
TEST_F(BuffSkills, ADamagePickAddsItsTruncatedValueToEveryLimbPresentOnce) {
    skills.Player();
    struct Case {
        float value;
        int32_t added;
    };
    // 0.99 adds 0 where rounding would add 1, and -2.7 adds -2 where rounding down would add -3.
    // With -2.7 the limb of 3 to 8 becomes 1 to 6, and the limb of 0 to 1 becomes -2 to -1, so the
    // result is not held at zero.
    const Case cases[] = {{2.7f, 2}, {-2.7f, -2}, {0.99f, 0}, {5.0f, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // New limbs are made for each case because the additions are permanent. Reused limbs would
        // carry the sum of the earlier cases.
        const Entity a = skills.Limb(3, 8);
        const Entity b = skills.Limb(0, 1);
        const Entity baked = skills.Limb<Ecs::TemplateTag>(3, 8);
        damage->SetData(OneValueDataModel{c.value});
        skills.world.Frame();
        skills.world.Frame();  // applied once, not again
        EXPECT_EQ(Damage(a).MinDamage, 3 + c.added);
        EXPECT_EQ(Damage(a).MaxDamage, 8 + c.added);
        EXPECT_EQ(Damage(b).MinDamage, 0 + c.added);
        EXPECT_EQ(Damage(b).MaxDamage, 1 + c.added);
        EXPECT_EQ(Damage(baked).MaxDamage, 8) << "a template keeps its damage for the limbs made from it";
        skills.Manager().DestroyEntity(a);
        skills.Manager().DestroyEntity(b);
        skills.Manager().DestroyEntity(baked);
    }
}

// The limb made between the two picks gets only the second one: 3 + 4 = 7, against 3 + 2 + 4 = 9
// for the first limb. The system therefore keeps no running bonus that it hands to new limbs.
TEST_F(BuffSkills, DamagePicksAddUpAndLaterLimbsKeepTheirOwnDamage) {
    skills.Player();
    const Entity first = skills.Limb(3, 8);
    damage->SetData(OneValueDataModel{2.7f});
    skills.world.Frame();
    const Entity later = skills.Limb(3, 8);
    damage->SetData(OneValueDataModel{4.2f});
    skills.world.Frame();
    EXPECT_EQ(Damage(first).MinDamage, 3 + 2 + 4);
    EXPECT_EQ(Damage(first).MaxDamage, 8 + 2 + 4);
    EXPECT_EQ(Damage(later).MinDamage, 3 + 4);
    EXPECT_EQ(Damage(later).MaxDamage, 8 + 4);
}

// With a player present, the first frame consumes the pick even though there is no limb to change.
// This differs from a missing player, which makes the pick wait. The limb made afterwards must
// still read 3 to 8.
TEST_F(BuffSkills, ADamagePickWithNoLimbIsUsedUpWithoutEffect) {
    skills.Player();
    damage->SetData(OneValueDataModel{3.0f});
    skills.world.Frame();
    const Entity limb = skills.Limb(3, 8);
    skills.world.Frame();
    EXPECT_EQ(Damage(limb).MinDamage, 3);
    EXPECT_EQ(Damage(limb).MaxDamage, 8);
}

TEST_F(BuffSkills, AHealthPickRaisesTheMaximumAndHealsByTheSameAmount) {
    struct Case {
        float value, max, current;
        float newMax, newCurrent;
    };
    // Every row fits new maximum = max + value and new current = current + min(value, new
    // maximum). In the last row the maximum becomes -50 + 20 = -30, the smaller of 20 and -30 is
    // -30, and the current value goes from -60 to -90. The inputs and results are exact in binary,
    // so plain equality works on these floats.
    const Case cases[] = {
        {20.0f, 100.0f, 50.0f, 120.0f, 70.0f},
        {20.0f, 100.0f, 100.0f, 120.0f, 120.0f},
        {0.5f, 100.0f, 99.75f, 100.5f, 100.25f},
        // A negative bonus is smaller than any maximum it leaves, so it takes its full value off.
        {-30.0f, 100.0f, 50.0f, 70.0f, 20.0f},
        // The heal is capped by the new maximum's size, not topped up to it.
        {20.0f, -50.0f, -60.0f, -30.0f, -90.0f},
    };
    const Entity player = skills.Player();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Both health values are written again for each row, so one player can serve all the rows
        // without carrying over earlier bonuses.
        skills.Manager().SetComponentData(player, HealthData{{}, c.max, c.current});
        health->SetData(OneValueDataModel{c.value});
        skills.world.Frame();
        // If the pick were applied again here, the first row would end at a maximum of 140 instead
        // of 120.
        skills.world.Frame();
        EXPECT_EQ(Health(player).MaxHealth, c.newMax);
        EXPECT_EQ(Health(player).CurrentHealth, c.newCurrent);
    }
}

TEST_F(BuffSkills, HealthPicksAddUp) {
    const Entity player = skills.Player();
    skills.Manager().SetComponentData(player, HealthData{{}, 100.0f, 50.0f});
    health->SetData(OneValueDataModel{20.0f});
    skills.world.Frame();
    health->SetData(OneValueDataModel{30.0f});
    skills.world.Frame();
    EXPECT_EQ(Health(player).MaxHealth, 150.0f);
    EXPECT_EQ(Health(player).CurrentHealth, 100.0f);
}

// The falling last pick matters: 4, 6, 3 must read 3 at the end. Adding would already give 10
// after the second pick.
TEST_F(BuffSkills, TheMagnetRangeTakesTheLatestPick) {
    const Entity player = skills.Player();
    magnet->SetData(OneValueDataModel{4.0f});
    skills.world.Frame();
    EXPECT_EQ(Range(player), 4.0f);
    magnet->SetData(OneValueDataModel{6.0f});
    skills.world.Frame();
    EXPECT_EQ(Range(player), 6.0f);
    magnet->SetData(OneValueDataModel{3.0f});
    skills.world.Frame();
    EXPECT_EQ(Range(player), 3.0f) << "replaced, not the larger of the two";
}

// Each system holds one pending record, and a second SetData overwrites it. The limb's maximum is
// therefore 8 + 5 = 13, not 8 + 2 + 5 = 15.
TEST_F(BuffSkills, OnlyTheLastRecordBeforeAnUpdateIsApplied) {
    const Entity player = skills.Player();
    const Entity limb = skills.Limb(3, 8);
    skills.Manager().SetComponentData(player, HealthData{{}, 100.0f, 50.0f});
    damage->SetData(OneValueDataModel{2.0f});
    damage->SetData(OneValueDataModel{5.0f});
    health->SetData(OneValueDataModel{20.0f});
    health->SetData(OneValueDataModel{30.0f});
    magnet->SetData(OneValueDataModel{4.0f});
    magnet->SetData(OneValueDataModel{6.0f});
    skills.world.Frame();
    EXPECT_EQ(Damage(limb).MaxDamage, 13);
    EXPECT_EQ(Health(player).MaxHealth, 130.0f);
    EXPECT_EQ(Health(player).CurrentHealth, 80.0f);
    EXPECT_EQ(Range(player), 6.0f);
}

TEST_F(BuffSkills, APickWaitsForAPlayer) {
    const Entity limb = skills.Limb(3, 8);
    damage->SetData(OneValueDataModel{2.0f});
    health->SetData(OneValueDataModel{20.0f});
    magnet->SetData(OneValueDataModel{4.0f});
    // This update must neither apply the picks nor use them up, since the same records are
    // expected to take effect once a player exists.
    skills.world.Frame();
    EXPECT_EQ(Damage(limb).MaxDamage, 8) << "no player, no update";

    const Entity player = skills.Player();
    skills.Manager().SetComponentData(player, HealthData{{}, 100.0f, 50.0f});
    skills.world.Frame();
    // Having waited does not change the rule of one application: the second update must leave the
    // limb at 10, not 12.
    skills.world.Frame();
    EXPECT_EQ(Damage(limb).MaxDamage, 10);
    EXPECT_EQ(Health(player).MaxHealth, 120.0f);
    EXPECT_EQ(Health(player).CurrentHealth, 70.0f);
    EXPECT_EQ(Range(player), 4.0f);
}

TEST_F(BuffSkills, APickLeftWaitingWhenTheFightEndsDoesNotReachTheNextFight) {
    const Entity limb = skills.Limb(3, 8);
    damage->SetData(OneValueDataModel{2.0f});
    health->SetData(OneValueDataModel{20.0f});
    magnet->SetData(OneValueDataModel{4.0f});
    skills.world.Frame();
    // The picks are still pending here because the frame above had no player. Clear has to run
    // before the next update that has one, or that update would give the limb 10, the player a
    // maximum of 120 and the magnet a range of 4.
    Systems::SkillHandOvers::Clear(skills.world.World);

    const Entity player = skills.Player();
    skills.world.Frame();
    EXPECT_EQ(Damage(limb).MaxDamage, 8);
    EXPECT_EQ(Health(player).MaxHealth, 100.0f);
    EXPECT_EQ(Range(player), 2.0f);
}

}  // namespace
