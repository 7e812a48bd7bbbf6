// The guardian skill: each pick replaces the guardian with a copy of the template of the level
// before the pick, carrying that level's damage, strike interval and range.
#include <gtest/gtest.h>

#include <vector>

#include "game/systems/skills/GuardianUpdateSkillSystem.h"
#include "game/systems/skills/SkillHandOvers.h"
#include "tests/game/systems/skills/SkillWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Systems::ThreeValueDataModel;
using Entity = Ecs::Entity;

// A spawner entity lists the templates by level, and a pick makes the system copy one of them in
// place of the current guardian. The tests identify the copy by its scale and compare its values
// with those of the pick.
class GuardianSkill : public ::testing::Test {
protected:
    void SetUp() override { update = &skills.world.Add<Systems::GuardianUpdateSkillSystem>(); }

    // A guardian template as baked: state tags both on, unlocked, its values its own. Its scale
    // tells the copies apart.
    Entity Template(int level) {
        const Entity e = skills.Manager().CreateEntity<Ecs::TemplateTag, SkillTag, UnlockedSkillTag, PlayStateTag, PauseStateTag,
                                                       GuardianSkillTag, SkillFollowData, DamageData, DamageTimeData,
                                                       GuardianPropertieData, Ecs::LocalTransform>();
        Ecs::LocalTransform transform;
        // Level 0 gets scale 1, level 1 gets scale 2 and so on. TemplateLevel subtracts the 1
        // again, so the two must be changed together.
        transform.Scale = float(level + 1);
        skills.Manager().SetComponentData(e, transform);
        skills.Manager().SetComponentData(e, SkillFollowData{{}, -100.0f});
        skills.Manager().SetComponentData(e, DamageData{{}, 1, 2});
        // The 0.4 and the nines are values that no pick in these tests uses, so anything copied
        // from the template and not overwritten is easy to spot.
        skills.Manager().SetComponentData(e, DamageTimeData{{}, 0.4f, 9.0f, 9.0f, 9.0f});
        skills.Manager().SetComponentData(e, GuardianPropertieData{{}, 9.0f});
        return e;
    }
    // The position in the buffer is the level. Passing 0 gives a spawner with an empty buffer,
    // which counts as unusable.
    Entity Spawner(int templates) {
        const Entity e = skills.Manager().CreateEntity<GuardianSpawnerSkillTag>();
        auto buffer = skills.Manager().AddBuffer<GuardianSpawnerBuffer>(e);
        for (int level = 0; level < templates; ++level) buffer.Add(GuardianSpawnerBuffer{{}, Template(level)});
        return e;
    }
    // The templates carry GuardianSkillTag as well, but their TemplateTag keeps them out of the
    // query, so only the copies are returned.
    std::vector<Entity> Guardians() {
        return skills.Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<GuardianSkillTag>()).ToEntityArray();
    }
    // The one guardian, or a failure.
    Entity Guardian() {
        const std::vector<Entity> all = Guardians();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? Entity{} : all[0];
    }
    int TemplateLevel(Entity guardian) { return int(skills.world.Get<Ecs::LocalTransform>(guardian).Scale) - 1; }

    Tests::SkillWorld skills;
    Systems::GuardianUpdateSkillSystem* update = nullptr;
};

TEST_F(GuardianSkill, EachPickSwapsInTheGuardianOfItsLevelWithTheLevelsValues) {
    skills.Player();
    Spawner(6);
    skills.world.Frame();
    EXPECT_TRUE(Guardians().empty()) << "no guardian before the first pick";

    // The values are the level, the range, the strike interval and the damage, in that order.
    update->SetData(ThreeValueDataModel{0.0f, 2.5f, 1.5f, 10.9f});
    skills.world.Frame();
    const Entity first = Guardian();
    EXPECT_EQ(TemplateLevel(first), 0);

    update->SetData(ThreeValueDataModel{1.0f, 3.0f, 1.25f, 14.0f});
    skills.world.Frame();
    skills.world.Frame();  // applied once
    const Entity second = Guardian();
    // The first guardian must be gone, not just hidden, since each pick replaces the entity as a
    // whole.
    EXPECT_FALSE(skills.Manager().Exists(first));
    EXPECT_EQ(TemplateLevel(second), 1);
    EXPECT_EQ(skills.world.Get<DamageData>(second).MinDamage, 14);
    EXPECT_EQ(skills.world.Get<DamageData>(second).MaxDamage, 14);
    EXPECT_EQ(skills.world.Get<GuardianPropertieData>(second).Range, 3.0f);
    EXPECT_EQ(skills.world.Get<SkillFollowData>(second).YPosition, 0.0f);
    const DamageTimeData time = skills.world.Get<DamageTimeData>(second);
    // The timers start afresh with the new guardian: the elapsed time goes from the template's 0.4
    // to 0, and the waiting time becomes the full interval of 1.25. The other attacking skills
    // keep their running timers when a pick arrives.
    EXPECT_EQ(time.CurrentAttackTime, 0.0f);
    EXPECT_EQ(time.RandomAttackTime, 1.25f);
    EXPECT_EQ(time.MaxTime, 1.25f);
    EXPECT_EQ(time.MinTime, 1.25f);
    EXPECT_TRUE(skills.world.IsEnabled<UnlockedSkillTag>(second));
    EXPECT_FALSE(skills.world.IsEnabled<PauseStateTag>(second)) << "starts in play";
    EXPECT_TRUE(skills.world.IsEnabled<PlayStateTag>(second));
}

TEST_F(GuardianSkill, TheDamageIsTruncatedAndTheTemplateIsLeftAsItWas) {
    skills.Player();
    const Entity spawner = Spawner(2);
    const Entity source = skills.Manager().GetBuffer<GuardianSpawnerBuffer>(spawner)[0].Entity;
    // The template is locked first, so an unlocked copy can only be the result of the pick. The
    // last check makes sure that the unlock did not reach the template.
    skills.world.SetEnabled<UnlockedSkillTag>(source, false);
    update->SetData(ThreeValueDataModel{0.0f, 2.5f, 1.5f, 10.9f});
    skills.world.Frame();
    EXPECT_EQ(skills.world.Get<DamageData>(Guardian()).MaxDamage, 10);
    EXPECT_TRUE(skills.world.IsEnabled<UnlockedSkillTag>(Guardian())) << "whatever the template carried";
    EXPECT_EQ(skills.world.Get<DamageData>(source).MaxDamage, 2);
    EXPECT_EQ(skills.world.Get<DamageTimeData>(source).CurrentAttackTime, 0.4f);
    EXPECT_FALSE(skills.world.IsEnabled<UnlockedSkillTag>(source));
}

TEST_F(GuardianSkill, ALevelBeyondTheTemplatesUsesTheLastOneAndSaysSo) {
    skills.Player();
    Spawner(3);
    struct Case {
        float level;
        int templateLevel;
        const char* error;  // empty: none
    };
    // The level is cut to a whole number and held between 0 and the last index, here 2. So 2.9
    // uses template 2 without a message, 3 and above use it with an error, and -1 uses template 0
    // silently. The value 1e30 does not fit an int, so it has to be limited before the conversion,
    // which C++ leaves undefined for such a number.
    const Case cases[] = {
        {2.0f, 2, ""},
        {2.9f, 2, ""},
        {3.0f, 2, "GuardianSpawnerBuffer has 3 templates, none for level 3; the last one is used"},
        {7.0f, 2, "none for level 7;"},
        {1e30f, 2, "none for level 1e+30;"},
        {-1.0f, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        update->SetData(ThreeValueDataModel{c.level, 2.5f, 1.5f, 10.0f});
        skills.world.FrameAllowingErrors();
        const std::string errors = skills.world.TakeErrors();
        EXPECT_EQ(TemplateLevel(Guardian()), c.templateLevel);
        // An empty text means that nothing at all may be logged. The other rows only look for
        // their part of the message.
        if (*c.error == 0)
            EXPECT_EQ(errors, "");
        else
            EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
        skills.world.Frame();  // said once per pick, not every frame
    }
}

TEST_F(GuardianSkill, WithoutOneUsableSpawnerThePickWaitsAndIsReportedOnce) {
    skills.Player();
    update->SetData(ThreeValueDataModel{0.0f, 2.5f, 1.5f, 10.0f});
    skills.world.FrameAllowingErrors();
    EXPECT_NE(skills.world.TakeErrors().find("the world has 0 spawners"), std::string::npos);
    for (int i = 0; i < 5; ++i) skills.world.Frame();
    EXPECT_TRUE(Guardians().empty());

    // There is now one spawner, but it has no templates, so the pick goes on waiting. The reason
    // has changed, yet no second error may appear for the same pick.
    const Entity empty = Spawner(0);
    skills.world.FrameAllowingErrors();
    EXPECT_EQ(skills.world.TakeErrors(), "") << "still the same gap: waiting for a usable spawner";
    skills.Manager().DestroyEntity(empty);
    // Two spawners with templates are refused as well, because the system does not choose between
    // them.
    Spawner(2);
    Spawner(2);
    skills.world.Frame();
    EXPECT_TRUE(Guardians().empty());

    // It does not matter which spawner is removed, as both list templates for the same levels.
    skills.Manager().DestroyEntity(skills.Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<GuardianSpawnerSkillTag>())
                                       .ToEntityArray()[0]);
    skills.world.Frame();
    EXPECT_EQ(TemplateLevel(Guardian()), 0) << "the waiting pick, once a spawner is there";
}

TEST_F(GuardianSkill, APickWaitsForAPlayerAndDoesNotOutliveItsFight) {
    Spawner(2);
    update->SetData(ThreeValueDataModel{0.0f, 2.5f, 1.5f, 10.0f});
    // The spawner is usable and only the player is missing. The pick waits here too, but this case
    // is not reported as an error.
    skills.world.Frame();
    EXPECT_TRUE(Guardians().empty());
    const Entity player = skills.Player();
    skills.world.Frame();
    // The call is made for the check inside it: exactly one guardian must exist by now.
    Guardian();

    skills.Manager().DestroyEntity(player);
    update->SetData(ThreeValueDataModel{1.0f, 2.5f, 1.5f, 10.0f});
    // Clear drops the recorded pick for level 1 but not the guardian already in the world. The
    // last check therefore still finds the level 0 copy; a surviving pick would have replaced it
    // with level 1.
    Systems::SkillHandOvers::Clear(skills.world.World);
    skills.Player();
    skills.world.Frame();
    EXPECT_EQ(TemplateLevel(Guardian()), 0);
}

}  // namespace
