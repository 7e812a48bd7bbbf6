/*
 * Checks what the skill authorings leave on entities once a scene is baked. The first test
 * compares component lists through a table, one authoring at a time; the fixture tests place
 * objects, call Bake and read the resulting entities back from the fixture's manager. Field
 * values, template definitions and seeds have to be in place before Bake, because the bake turns
 * them into components. Afterwards entities are found by their tag components rather than by
 * object name, so the tests lean on those tags being present.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/authorings/ActiveSkillAuthoring.h"
#include "game/authorings/AttackerSkillAuthoring.h"
#include "game/authorings/ContinueSkillAuthoring.h"
#include "game/authorings/DefenceSkillAuthoring.h"
#include "game/authorings/DefenderAuthoring.h"
#include "game/authorings/DefenderSkillAuthoring.h"
#include "game/authorings/FireArrowSkillAuthoring.h"
#include "game/authorings/FollowTargetSkillAuthoring.h"
#include "game/authorings/GuardianSkillAuthoring.h"
#include "game/authorings/GuardianSpawnerAuthoring.h"
#include "game/authorings/PoisonSkillAuthoring.h"
#include "game/authorings/ShieldSkillAuthoring.h"
#include "game/authorings/SkillAuthoring.h"
#include "game/authorings/StartStopSkillAuthoring.h"
#include "game/authorings/ThunderSkillAuthoring.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/SkillComponents.h"
#include "tests/game/authorings/BakedObject.h"
#include "tests/game/authorings/BakingFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using namespace Velmora::Authorings;
using Tests::BakingFixture;
using Tests::MovableWith;
using Tests::NamesOf;

// Rows hold a name, a function that places one authoring and the complete list of expected
// components. The defender and fire arrow rows fill their template field because an empty one
// makes the bake fail, as the template field tests show. The guardian spawner row leaves its list
// empty, which is accepted: an empty entry is refused, an empty list is not. That row uses NamesOf
// instead of MovableWith, since a spawner carries no transform.
TEST(SkillAuthorings, EachAddsExactlyItsComponentsWithItsTransformAndEveryTagOn) {
    // Inside these generic lambdas the type of o is dependent, so the template keyword is required
    // for AddComponent to parse as a template call.
    const Tests::AuthoringCase cases[] = {
        {"Skill", [](auto& o) { o.template AddComponent<SkillAuthoring>(); },
         MovableWith<SkillTag, UnlockedSkillTag>()},
        {"ActiveSkill", [](auto& o) { o.template AddComponent<ActiveSkillAuthoring>(); },
         MovableWith<PauseStateTag, PlayStateTag>()},
        {"AttackerSkill", [](auto& o) { o.template AddComponent<AttackerSkillAuthoring>(); },
         MovableWith<AttackerSkillTag, DamageData, DamageTimeData>()},
        {"DefenceSkill", [](auto& o) { o.template AddComponent<DefenceSkillAuthoring>(); },
         MovableWith<DefenceSkillTag>()},
        {"ContinueSkill", [](auto& o) { o.template AddComponent<ContinueSkillAuthoring>(); },
         MovableWith<ContinueSkillTag>()},
        {"StartStopSkill", [](auto& o) { o.template AddComponent<StartStopSkillAuthoring>(); },
         MovableWith<StartStopSkillTag>()},
        {"DefenderSkill", [](auto& o) { o.template AddComponent<DefenderSkillAuthoring>().Template = {"Guard"}; },
         MovableWith<DefenderSkillTag, DefenderSkillData, DefenderSpawnData>()},
        {"Defender", [](auto& o) { o.template AddComponent<DefenderAuthoring>(); }, MovableWith<DefenderTag>()},
        {"FireArrowSkill", [](auto& o) { o.template AddComponent<FireArrowSkillAuthoring>().Projectile = {"Arrow"}; },
         MovableWith<FireArrowSkillTag, FireArrowSkillData, FireArrowProjectileData, RandomData>()},
        {"PoisonSkill", [](auto& o) { o.template AddComponent<PoisonSkillAuthoring>(); },
         MovableWith<PoisonSkillTag, PoisonSkillData, RandomData>()},
        {"ThunderSkill", [](auto& o) { o.template AddComponent<ThunderSkillAuthoring>(); },
         MovableWith<ThunderSkillTag, ThunderSkillData, RandomData>()},
        {"ShieldSkill", [](auto& o) { o.template AddComponent<ShieldSkillAuthoring>(); },
         MovableWith<ShieldSkillTag, ShieldSkillData>()},
        {"GuardianSkill", [](auto& o) { o.template AddComponent<GuardianSkillAuthoring>(); },
         MovableWith<GuardianSkillTag, GuardianPropertieData>()},
        {"GuardianSpawner", [](auto& o) { o.template AddComponent<GuardianSpawnerAuthoring>(); },
         NamesOf<GuardianSpawnerSkillTag, GuardianSpawnerBuffer>()},
        {"FollowTargetSkill", [](auto& o) { o.template AddComponent<FollowTargetSkillAuthoring>(); },
         MovableWith<SkillFollowTag, SkillFollowOffsetData, SkillFollowData>()},
    };
    Tests::ExpectEachBakesExactly(cases);
}

// PlaceSkill is for whole skills; authorings tested on their own, such as followers and spawners,
// go through the fixture's Place instead.
class SkillEntities : public BakingFixture {
protected:
    // The usual assembly of a skill entity: the shared parts, then its kind.
    template <class TKind>
    TKind& PlaceSkill(const std::string& name) {
        Scenes::SceneObject& skill = Object(name);
        skill.AddComponent<SkillAuthoring>();
        skill.AddComponent<ActiveSkillAuthoring>();
        // The kind goes on last and its reference is returned, so that the caller can still fill
        // fields such as Template before Bake reads them.
        return skill.AddComponent<TKind>();
    }
};

// Places five kinds of skill and checks the state they start in: tags on, numbers zero, flags
// false. The template references of the defender and fire arrow skills are the exception, as they
// must lead to baked template entities.
TEST_F(SkillEntities, EverySkillIsBakedUnlockedNewAndWithAllItsDataZero) {
    // The root carries DefenderAuthoring so that the DefenderTag looked for later shows that the
    // reference leads to this template. The fire arrow template stays bare, so its entity is
    // checked for the template tag and the transform alone.
    DefineTemplate("Skills/Guard", [](Scenes::SceneObject& root) { root.AddComponent<DefenderAuthoring>(); });
    DefineTemplate("Skills/FireArrow", [](Scenes::SceneObject&) {});
    PlaceSkill<DefenderSkillAuthoring>("Defender").Template = {"Skills/Guard"};
    PlaceSkill<FireArrowSkillAuthoring>("FireArrow").Projectile = {"Skills/FireArrow"};
    PlaceSkill<PoisonSkillAuthoring>("Poison");
    PlaceSkill<ThunderSkillAuthoring>("Thunder");
    PlaceSkill<ShieldSkillAuthoring>("Shield");
    Bake();

    const auto skills = manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithPresent<SkillTag>()).ToEntityArray();
    // Stops the test on a wrong count; with an empty result the loop below would check nothing and
    // pass.
    ASSERT_EQ(skills.size(), 5u);
    for (const Ecs::Entity skill : skills) {
        EXPECT_TRUE(Enabled<UnlockedSkillTag>(skill));
        // Play and pause are both on right after the bake, so the pair does not yet tell which
        // state the skill is in.
        EXPECT_TRUE(Enabled<PlayStateTag>(skill));
        EXPECT_TRUE(Enabled<PauseStateTag>(skill));
    }

    // The lookups by kind tag from here on count on one skill per kind having been placed above.
    const DefenderSkillData defender = Get<DefenderSkillData>(Single<DefenderSkillTag>());
    EXPECT_EQ(defender.MaxLifeTime, 0.0f);
    EXPECT_EQ(defender.CurrentLifeTime, 0.0f);
    EXPECT_EQ(defender.MaxActiveAgainTime, 0.0f);
    EXPECT_EQ(defender.CurrentActiveAgainTime, 0.0f);
    EXPECT_FALSE(defender.IsActive);
    EXPECT_EQ(defender.Level, 0);
    // The spawn data holds an entity, not a path: the bake has resolved the string Skills/Guard to
    // the template's own entity.
    const Ecs::Entity guard = Get<DefenderSpawnData>(Single<DefenderSkillTag>()).Entity;
    EXPECT_TRUE(Has<DefenderTag>(guard));
    EXPECT_TRUE(Has<Ecs::TemplateTag>(guard));
    EXPECT_TRUE(Movable(guard));

    const FireArrowSkillData fireArrow = Get<FireArrowSkillData>(Single<FireArrowSkillTag>());
    EXPECT_EQ(fireArrow.FireCount, 0);
    EXPECT_EQ(fireArrow.Level, 0);
    const Ecs::Entity arrow = Get<FireArrowProjectileData>(Single<FireArrowSkillTag>()).Entity;
    EXPECT_TRUE(Has<Ecs::TemplateTag>(arrow));
    EXPECT_TRUE(Movable(arrow));

    const PoisonSkillData poison = Get<PoisonSkillData>(Single<PoisonSkillTag>());
    // No template is given to the poison skill, so its entity field starts null, unlike the spawn
    // and projectile entities above.
    EXPECT_TRUE(poison.Entity.IsNull());
    EXPECT_FALSE(poison.IsContinueDamage);
    EXPECT_EQ(poison.Scale, 0.0f);
    EXPECT_EQ(poison.Duration, 0.0f);
    EXPECT_EQ(poison.Level, 0);

    const ThunderSkillData thunder = Get<ThunderSkillData>(Single<ThunderSkillTag>());
    EXPECT_EQ(thunder.Radius, 0.0f);
    EXPECT_EQ(thunder.ToDamageEnemyCount, 0);
    EXPECT_EQ(thunder.Level, 0);

    const ShieldSkillData shield = Get<ShieldSkillData>(Single<ShieldSkillTag>());
    EXPECT_EQ(shield.MaxLifeTime, 0.0f);
    EXPECT_EQ(shield.CurrentLifeTime, 0.0f);
    EXPECT_EQ(shield.MaxProtectCount, 0);
    EXPECT_EQ(shield.CurrentProtectCount, 0);
    EXPECT_FALSE(shield.IsActive);
    EXPECT_EQ(shield.Level, 0);
}

// Seeds go out in placement order, passing over a kind that draws nothing: Thunder gets 7, Shield
// none, FireArrow 8 and Poison 9. Placing the skills in another order would change the expected
// states.
TEST_F(SkillEntities, TheDrawingSkillsSeedOneGeneratorEachInBakeOrder) {
    DefineTemplate("Skills/FireArrow", [](Scenes::SceneObject&) {});
    PlaceSkill<ThunderSkillAuthoring>("Thunder");
    PlaceSkill<ShieldSkillAuthoring>("Shield");
    PlaceSkill<FireArrowSkillAuthoring>("FireArrow").Projectile = {"Skills/FireArrow"};
    PlaceSkill<PoisonSkillAuthoring>("Poison");
    seeds = {7u, 8u, 9u};
    // The draws happen in here, so the seeds may be set after the objects are placed but not after
    // this call.
    Bake();

    EXPECT_EQ(seedsDrawn, 3);
    // Seed 7 worked through the hash: 7 + 62 = 0x45; 0x78; 0x438; 0x47B; 0x76F9B29F; 0x76F95F6C.
    // One xorshift step on that gives 0xFF8ACD26.
    EXPECT_EQ(Get<RandomData>(Single<ThunderSkillTag>()).Random.State, 0xFF8ACD26u);
    EXPECT_EQ(Get<RandomData>(Single<FireArrowSkillTag>()).Random.State, 0x2ABA2691u);
    EXPECT_EQ(Get<RandomData>(Single<PoisonSkillTag>()).Random.State, 0xF2451150u);
    EXPECT_FALSE(Has<RandomData>(Single<ShieldSkillTag>()));
}

// The offsets are carried over unchanged, while YPosition is -100 in all three cases. If the Y
// offset were added to it, the second case would give -98 and the third -200.
TEST_F(SkillEntities, AFollowerIsHeldOutOfSightWhateverItsOffsets) {
    struct Case {
        float3 offset;
    };
    const Case cases[] = {{float3(0.0f)}, {float3(1.5f, 2.0f, -3.0f)}, {float3(0.0f, -100.0f, 40.0f)}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto& follow = Place<FollowTargetSkillAuthoring>("Follower" + std::to_string(i));
        follow.XOffset = cases[i].offset.x;
        follow.YOffset = cases[i].offset.y;
        follow.ZOffset = cases[i].offset.z;
    }
    Bake();

    const auto followers = manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<SkillFollowTag>()).ToEntityArray();
    // The loop below pairs followers[i] with cases[i], so it counts on the query returning the
    // entities in the order they were placed.
    ASSERT_EQ(followers.size(), std::size(cases));
    for (size_t i = 0; i < followers.size(); ++i) {
        const SkillFollowOffsetData offset = Get<SkillFollowOffsetData>(followers[i]);
        EXPECT_EQ(float3(offset.XOffset, offset.YOffset, offset.ZOffset), cases[i].offset);
        EXPECT_EQ(Get<SkillFollowData>(followers[i]).YPosition, -100.0f);
    }
}

// The buffer holds one entity per list entry, in list order, so the index into it stands for the
// level.
TEST_F(SkillEntities, TheGuardianSpawnerKeepsOneTemplatePerLevelInDesignerOrder) {
    // The authoring on the root gives the template entities a GuardianSkillTag, by which the loop
    // further down recognises them.
    for (const char* level : {"Guardians/Small", "Guardians/Medium", "Guardians/Large"})
        DefineTemplate(level, [](Scenes::SceneObject& root) { root.AddComponent<GuardianSkillAuthoring>(); });
    // A second spawner lists the same templates the other way round; one bake makes one entity per
    // template, so the two lists must be mirror images.
    Place<GuardianSpawnerAuthoring>("GuardianSpawner").Templates = {
        {"Guardians/Small"}, {"Guardians/Medium"}, {"Guardians/Large"}};
    Place<GuardianSpawnerAuthoring>("Reversed").Templates = {
        {"Guardians/Large"}, {"Guardians/Medium"}, {"Guardians/Small"}};
    Bake();

    const auto spawners =
        manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<GuardianSpawnerSkillTag>()).ToEntityArray();
    ASSERT_EQ(spawners.size(), 2u);
    const auto levels = manager.GetBuffer<GuardianSpawnerBuffer>(spawners[0]);
    const auto reversed = manager.GetBuffer<GuardianSpawnerBuffer>(spawners[1]);
    // Both lengths are asserted first because the loop reads indices 0 to 2 of both buffers.
    ASSERT_EQ(levels.Length(), 3);
    ASSERT_EQ(reversed.Length(), 3);
    for (int i = 0; i < 3; ++i) {
        // At i = 0 this compares Small at the start of one list with Small at index 2 of the
        // other. Equal entities mean that the spawners share a template entity instead of getting
        // a copy each. The comparison holds in whichever order the query returns the two spawners.
        EXPECT_EQ(levels[i].Entity, reversed[2 - i].Entity) << "level " << i;
        EXPECT_TRUE(Has<GuardianSkillTag>(levels[i].Entity));
        EXPECT_TRUE(Has<Ecs::TemplateTag>(levels[i].Entity));
        EXPECT_TRUE(Movable(levels[i].Entity));
        EXPECT_EQ(Get<GuardianPropertieData>(levels[i].Entity).Range, 0.0f);
    }
    // Without these, a bake that put the same entity in all slots would pass the mirror check.
    EXPECT_NE(levels[0].Entity, levels[1].Entity);
    EXPECT_NE(levels[1].Entity, levels[2].Entity);
    EXPECT_TRUE(NoTransform(spawners[0]));
}

}  // namespace
