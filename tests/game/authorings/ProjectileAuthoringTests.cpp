/*
 * Checks what projectile, shooter and damage area authorings bake. The table test compares
 * component names for one authoring at a time. The fixture tests register templates that combine
 * several authorings, place holders that refer to them by path, bake, and then follow the entity
 * stored in each holder to the template and its starting values. They index query results by
 * placement order, so adding or reordering placed objects means updating those indices.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/authorings/CurveProjectileAuthoring.h"
#include "game/authorings/DirectProjectileAuthoring.h"
#include "game/authorings/EnemyProjectileAuthoring.h"
#include "game/authorings/PhysicsDamageSpawnerAuthoring.h"
#include "game/authorings/PlayerPhysicDamageSkillAuthoring.h"
#include "game/authorings/PlayerPhysicsDamageAuthoring.h"
#include "game/authorings/PlayerProjectileAuthoring.h"
#include "game/authorings/ProjectileAuthoring.h"
#include "game/authorings/ProjectileSpawnerAuthoring.h"
#include "game/authorings/TargetProjectileAuthoring.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/ProjectileComponents.h"
#include "tests/game/authorings/BakedObject.h"
#include "tests/game/authorings/BakingFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using namespace Velmora::Authorings;
using Tests::BakingFixture;
using Tests::MovableWith;
using Tests::NamesOf;

TEST(ProjectileAuthorings, EachAddsExactlyItsComponentsWithItsTransformAndEveryTagOn) {
    // DirectProjectile brings LifeTimeData and CurveProjectile brings CurveProjectileMoveData,
    // which is how the two flight types differ in data. TargetProjectile adds nothing beyond what
    // a movable object has, hence the empty MovableWith. PlayerPhysicDamageSkill has the
    // components of PlayerPhysicsDamage plus PhysicsSkillDamageData, so it carries
    // PlayerPhysicsDamageTag as well.
    const Tests::AuthoringCase cases[] = {
        {"Projectile", [](auto& o) { o.template AddComponent<ProjectileAuthoring>(); },
         MovableWith<ProjectileTag, ProjectileDamageData, DestroyTag, PauseStateTag, PlayStateTag, MoveData>()},
        {"DirectProjectile", [](auto& o) { o.template AddComponent<DirectProjectileAuthoring>(); },
         MovableWith<DirectProjectileTag, LifeTimeData>()},
        {"CurveProjectile", [](auto& o) { o.template AddComponent<CurveProjectileAuthoring>(); },
         MovableWith<CurveProjectileTag, CurveProjectileMoveData>()},
        {"PlayerProjectile", [](auto& o) { o.template AddComponent<PlayerProjectileAuthoring>(); },
         MovableWith<PlayerProjectileTag>()},
        {"EnemyProjectile", [](auto& o) { o.template AddComponent<EnemyProjectileAuthoring>(); },
         MovableWith<EnemyProjectileTag>()},
        {"TargetProjectile", [](auto& o) { o.template AddComponent<TargetProjectileAuthoring>(); }, MovableWith<>()},
        {"ProjectileSpawner",
         [](auto& o) { o.template AddComponent<ProjectileSpawnerAuthoring>().Template = {"Arrow"}; },
         MovableWith<RangeWithProjectileAttackerTag, ProjectileEntityData>()},
        {"PlayerPhysicsDamage", [](auto& o) { o.template AddComponent<PlayerPhysicsDamageAuthoring>(); },
         MovableWith<PhysicsDamageData, PlayerPhysicsDamageTag, DestroyTag>()},
        {"PlayerPhysicDamageSkill", [](auto& o) { o.template AddComponent<PlayerPhysicDamageSkillAuthoring>(); },
         MovableWith<PhysicsDamageData, PlayerPhysicsDamageTag, PhysicsSkillDamageData, DestroyTag>()},
        {"PhysicsDamageSpawner",
         [](auto& o) { o.template AddComponent<PhysicsDamageSpawnerAuthoring>().Template = {"Areas/Poison"}; },
         NamesOf<PhysicsDataHolderData>()},
    };
    Tests::ExpectEachBakesExactly(cases);
}

// Adds nothing to the fixture; the derived class gives these tests a suite name of their own.
class ProjectileTemplates : public BakingFixture {};

TEST_F(ProjectileTemplates, AProjectileAtItsDefaultsFliesAtTenForFiveSecondsWithNoDamageYet) {
    DefineTemplate("Projectiles/Arrow", [](Scenes::SceneObject& root) {
        root.AddComponent<ProjectileAuthoring>();
        root.AddComponent<DirectProjectileAuthoring>();
        root.AddComponent<PlayerProjectileAuthoring>();
    });
    // Overrides both settings that the arrow leaves at their defaults, so the pair shows the
    // default and the designer's value for speed and lifetime.
    DefineTemplate("Projectiles/Spit", [](Scenes::SceneObject& root) {
        root.AddComponent<ProjectileAuthoring>().MoveSpeed = 4.5f;
        root.AddComponent<DirectProjectileAuthoring>().MaxLifeTime = 1.25f;
        root.AddComponent<EnemyProjectileAuthoring>();
    });
    // Uses the curve authoring in place of the direct one, to show which data a lobbed projectile
    // gets and which it goes without.
    DefineTemplate("Projectiles/Boulder", [](Scenes::SceneObject& root) {
        root.AddComponent<ProjectileAuthoring>();
        root.AddComponent<CurveProjectileAuthoring>();
        root.AddComponent<PlayerProjectileAuthoring>();
    });
    // The projectiles are reached through these three shooters. Their placement order fixes the
    // indices used below: 0 for the arrow, 1 for the spit, 2 for the boulder.
    Place<ProjectileSpawnerAuthoring>("Bow").Template = {"Projectiles/Arrow"};
    Place<ProjectileSpawnerAuthoring>("Plant").Template = {"Projectiles/Spit"};
    Place<ProjectileSpawnerAuthoring>("Catapult").Template = {"Projectiles/Boulder"};
    Bake();

    const auto shooters =
        manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<ProjectileEntityData>()).ToEntityArray();
    // Stops the test here if a shooter is missing, since the next lines index up to shooters[2].
    ASSERT_EQ(shooters.size(), 3u);
    const Ecs::Entity arrow = Get<ProjectileEntityData>(shooters[0]).Entity;
    const Ecs::Entity spit = Get<ProjectileEntityData>(shooters[1]).Entity;
    const Ecs::Entity boulder = Get<ProjectileEntityData>(shooters[2]).Entity;

    EXPECT_EQ(Get<MoveData>(arrow).MoveSpeed, 10.0f);
    // Damage is 0 in the template although nothing here set it, so a projectile that deals damage
    // needs the value written after the bake.
    EXPECT_EQ(Get<ProjectileDamageData>(arrow).Damage, 0.0f);
    EXPECT_EQ(Get<LifeTimeData>(arrow).CurrentLifeTime, 0.0f);
    EXPECT_EQ(Get<LifeTimeData>(arrow).MaxLifeTime, 5.0f);
    EXPECT_TRUE(Has<PlayerProjectileTag>(arrow));

    EXPECT_EQ(Get<MoveData>(spit).MoveSpeed, 4.5f);
    EXPECT_EQ(Get<LifeTimeData>(spit).MaxLifeTime, 1.25f);
    EXPECT_TRUE(Has<EnemyProjectileTag>(spit));

    // The path of a curve projectile starts blank: no height, both end points at the origin, 0
    // progress and not completed. Whoever fires it has to supply the positions.
    const CurveProjectileMoveData arc = Get<CurveProjectileMoveData>(boulder);
    EXPECT_EQ(arc.Height, 0.0f);
    EXPECT_EQ(arc.SpawnPosition, float3(0.0f));
    EXPECT_EQ(arc.TargetPosition, float3(0.0f));
    EXPECT_EQ(arc.CurrentPercent, 0.0f);
    EXPECT_FALSE(arc.IsMoveCompleted);
    // LifeTimeData comes with DirectProjectileAuthoring, which the boulder does not have, so code
    // that reads a lifetime cannot assume that a projectile has one.
    EXPECT_FALSE(Has<LifeTimeData>(boulder));

    for (const Ecs::Entity projectile : {arrow, spit, boulder}) {
        EXPECT_TRUE(Has<Ecs::TemplateTag>(projectile));
        EXPECT_TRUE(Movable(projectile));
        EXPECT_TRUE(Enabled<DestroyTag>(projectile));
        // Play and pause tags are both on in the template; the bake does not choose between them.
        EXPECT_TRUE(Enabled<PlayStateTag>(projectile) && Enabled<PauseStateTag>(projectile));
    }
}

TEST_F(ProjectileTemplates, DamageAreaTemplatesBakeDoomedWithZeroData) {
    DefineTemplate("Areas/Acid", [](Scenes::SceneObject& root) { root.AddComponent<PlayerPhysicsDamageAuthoring>(); });
    DefineTemplate("Areas/Poison",
                   [](Scenes::SceneObject& root) { root.AddComponent<PlayerPhysicDamageSkillAuthoring>(); });
    // Each holder refers to one area template. The order matters because the poison area is
    // fetched from holders[1] further down.
    Place<PhysicsDamageSpawnerAuthoring>("AcidHolder").Template = {"Areas/Acid"};
    Place<PhysicsDamageSpawnerAuthoring>("PoisonHolder").Template = {"Areas/Poison"};
    Bake();

    const auto holders =
        manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<PhysicsDataHolderData>()).ToEntityArray();
    ASSERT_EQ(holders.size(), 2u);
    for (const Ecs::Entity holder : holders) {
        // The holder is plain data without a transform, while the area it points to must be
        // movable so that copies can be positioned.
        EXPECT_TRUE(NoTransform(holder));
        const Ecs::Entity area = Get<PhysicsDataHolderData>(holder).Entity;
        EXPECT_TRUE(Has<Ecs::TemplateTag>(area));
        EXPECT_TRUE(Movable(area));
        // An area template bakes with DestroyTag already on and a maximum lifetime of 0, so a copy
        // needs both its data and that tag dealt with before it can last.
        EXPECT_TRUE(Enabled<DestroyTag>(area));
        const PhysicsDamageData damage = Get<PhysicsDamageData>(area);
        EXPECT_EQ(damage.Damage, 0.0f);
        EXPECT_FALSE(damage.IsContinueDamage);
        EXPECT_EQ(damage.MaxLifeTime, 0.0f);
    }
    // PhysicsSkillDamageData is read from the poison area alone, because the acid area uses the
    // authoring that does not add it.
    const Ecs::Entity poison = Get<PhysicsDataHolderData>(holders[1]).Entity;
    const PhysicsSkillDamageData skill = Get<PhysicsSkillDamageData>(poison);
    EXPECT_EQ(skill.Damage, 0.0f);
    // The cast turns the one-byte field into a plain number, so it is compared, and printed on
    // failure, as an integer.
    EXPECT_EQ(int(skill.SkillType), 0);
    EXPECT_EQ(skill.LastPosition, float3(0.0f));
    // The skill field is one byte, as stored.
    static_assert(sizeof(PhysicsSkillDamageData::SkillType) == 1);
}

}  // namespace
