/*
 * Checks which components and starting values the limb authorings bake. A table test runs
 * authorings one at a time against an expected list of component names. The spawner tests take the
 * longer path: templates are registered under string paths, a placed spawner refers to them by
 * path, Bake turns them into entities, and the assertions follow entity references from the
 * spawner's buffer to the limbs and on to projectiles or damage areas. Definitions, placement and
 * seeds therefore come before Bake, and reads through the entity manager come after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/authorings/AfterDyingAuthoring.h"
#include "game/authorings/AttackerLimbAuthoring.h"
#include "game/authorings/AttackerLimbSpawnerAuthoring.h"
#include "game/authorings/CurveProjectileAuthoring.h"
#include "game/authorings/DirectProjectileAuthoring.h"
#include "game/authorings/DyingSpawnerAuthoring.h"
#include "game/authorings/LimbDataHolderAuthoring.h"
#include "game/authorings/MeleeAttackerLimbAuthoring.h"
#include "game/authorings/PlayerPhysicsDamageAuthoring.h"
#include "game/authorings/ProjectileAuthoring.h"
#include "game/authorings/ProjectileSpawnerAuthoring.h"
#include "game/authorings/RangeAttackerLimbAuthoring.h"
#include "game/authorings/RangeAttackerLimbWithCurveProjectileAuthoring.h"
#include "game/authorings/RangeAttackerLimbWithDirectProjectileAuthoring.h"
#include "game/authorings/RangeAttackerLimbWithProjectileAuthoring.h"
#include "game/authorings/RangeAttackerLimbWithoutProjectileAuthoring.h"
#include "game/authorings/SpecialAttackerLimbAuthoring.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/LimbComponents.h"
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

TEST(LimbAuthorings, EachAddsExactlyItsComponentsWithItsTransformAndEveryTagOn) {
    // Each row holds a label, a lambda that adds one authoring, and the component names expected
    // from it. MovableWith builds the list for objects that also get a transform, NamesOf the one
    // for the spawner, which bakes without one. In the generic lambdas the type of o depends on
    // the argument, so the template keyword is required for the angle bracket after AddComponent
    // to parse as template arguments.
    const Tests::AuthoringCase cases[] = {
        {"AttackerLimb", [](auto& o) { o.template AddComponent<AttackerLimbAuthoring>(); },
         MovableWith<AttackerLimbTag, DamageData, DamageTimeData, LimbIdData, RandomData, PauseStateTag, PlayStateTag,
                     DestroyTag, CanRangeAttackerLimbData>()},
        {"MeleeAttackerLimb", [](auto& o) { o.template AddComponent<MeleeAttackerLimbAuthoring>(); },
         MovableWith<OnTriggerData, MeleeAttackerLimbTag>()},
        {"RangeAttackerLimb", [](auto& o) { o.template AddComponent<RangeAttackerLimbAuthoring>(); },
         MovableWith<RangeAttackerLimbTag, ActiveRangeAttackerLimbTag, DamageRangeData>()},
        {"RangeAttackerLimbWithProjectile",
         [](auto& o) { o.template AddComponent<RangeAttackerLimbWithProjectileAuthoring>(); },
         MovableWith<RangeAttackerLimbWithProjectileTag>()},
        {"RangeAttackerLimbWithDirectProjectile",
         [](auto& o) { o.template AddComponent<RangeAttackerLimbWithDirectProjectileAuthoring>(); },
         MovableWith<RangeAttackerLimbWithDirectProjectileTag>()},
        {"RangeAttackerLimbWithCurveProjectile",
         [](auto& o) {
             auto& curve = o.template AddComponent<RangeAttackerLimbWithCurveProjectileAuthoring>();
             curve.PhysicsDamageTemplate = {"Areas/Acid"};
         },
         MovableWith<RangeAttackerLimbWithCurveProjectileTag, CurveProjectileDamageData>()},
        {"RangeAttackerLimbWithoutProjectile",
         [](auto& o) { o.template AddComponent<RangeAttackerLimbWithoutProjectileAuthoring>(); },
         MovableWith<RangeAttackerLimbWithoutProjectileTag>()},
        {"SpecialAttackerLimb", [](auto& o) { o.template AddComponent<SpecialAttackerLimbAuthoring>(); },
         MovableWith<SpecialAttackerLimbTag>()},
        {"AttackerLimbSpawner",
         [](auto& o) { o.template AddComponent<AttackerLimbSpawnerAuthoring>().Templates = {{"Limbs/Claw"}}; },
         NamesOf<AttackLimbSpawnerTag, AttackLimbSpawnBuffer>()},
        {"LimbDataHolder", [](auto& o) { o.template AddComponent<LimbDataHolderAuthoring>(); },
         MovableWith<LimbDataHolderTag, LimbIdData, DamageData, LimbPositionBuffer>()},
    };
    Tests::ExpectEachBakesExactly(cases);
}

// The Define helpers just register templates. A test still has to place a spawner that names them
// and call Bake before Kinds has a buffer to read.
class LimbTemplates : public BakingFixture {
protected:
    void DefineClaw() {
        DefineTemplate("Limbs/Claw", [](Scenes::SceneObject& root) {
            root.AddComponent<AttackerLimbAuthoring>();
            root.AddComponent<MeleeAttackerLimbAuthoring>();
        });
    }
    // The bow reaches its arrow by path through ProjectileSpawnerAuthoring, so the two are
    // registered together and a test lists just "Limbs/Bow" in its spawner.
    void DefineBow() {
        DefineTemplate("Projectiles/Arrow", [](Scenes::SceneObject& root) {
            root.AddComponent<ProjectileAuthoring>();
            root.AddComponent<DirectProjectileAuthoring>();
        });
        DefineTemplate("Limbs/Bow", [](Scenes::SceneObject& root) {
            root.AddComponent<AttackerLimbAuthoring>();
            root.AddComponent<RangeAttackerLimbAuthoring>();
            root.AddComponent<RangeAttackerLimbWithProjectileAuthoring>();
            root.AddComponent<RangeAttackerLimbWithDirectProjectileAuthoring>();
            root.AddComponent<ProjectileSpawnerAuthoring>().Template = {"Projectiles/Arrow"};
        });
    }
    // A curve limb refers to three further templates: the shell it fires, the messenger of its
    // DyingSpawnerAuthoring and the area in PhysicsDamageTemplate. All three are registered here
    // because the bake refuses a curve limb that lacks the shell or the messenger.
    void DefineMortar(float percent, float maxLifeTime, bool continues) {
        DefineTemplate("Areas/Acid",
                       [](Scenes::SceneObject& root) { root.AddComponent<PlayerPhysicsDamageAuthoring>(); });
        DefineTemplate("Projectiles/Shell", [](Scenes::SceneObject& root) {
            root.AddComponent<ProjectileAuthoring>();
            root.AddComponent<CurveProjectileAuthoring>();
        });
        DefineTemplate("Messengers/Flash", [](Scenes::SceneObject& root) { root.AddComponent<AfterDyingAuthoring>(); });
        // Capturing by value gives the lambda its own copies of the three parameters, so it stays
        // valid if it runs after DefineMortar has returned.
        DefineTemplate("Limbs/Mortar", [=](Scenes::SceneObject& root) {
            root.AddComponent<AttackerLimbAuthoring>();
            root.AddComponent<RangeAttackerLimbAuthoring>();
            root.AddComponent<RangeAttackerLimbWithProjectileAuthoring>();
            root.AddComponent<ProjectileSpawnerAuthoring>().Template = {"Projectiles/Shell"};
            root.AddComponent<DyingSpawnerAuthoring>().Template = {"Messengers/Flash"};
            auto& curve = root.AddComponent<RangeAttackerLimbWithCurveProjectileAuthoring>();
            curve.PhysicsDamageTemplate = {"Areas/Acid"};
            curve.Percent = percent;
            curve.MaxLifeTime = maxLifeTime;
            curve.IsContinueDamage = continues;
        });
    }

    // Copies the entity out of each buffer element in buffer order, so the result at index i
    // belongs to row i of the spawner's Templates. Single looks the spawner up by its tag, so the
    // callers each place exactly one.
    std::vector<Ecs::Entity> Kinds() {
        std::vector<Ecs::Entity> kinds;
        for (const auto& element : manager.GetBuffer<AttackLimbSpawnBuffer>(Single<AttackLimbSpawnerTag>()))
            kinds.push_back(element.Entity);
        return kinds;
    }
    bool IsTemplate(Ecs::Entity e) { return Has<Ecs::TemplateTag>(e); }
};

TEST_F(LimbTemplates, TheSpawnerListsItsTemplatesInDesignerOrderAsKindIndices) {
    DefineClaw();
    DefineBow();
    DefineMortar(0.5f, 2.0f, true);
    // The claw is listed at rows 1 and 3 with the mortar between them, so the test covers both the
    // order and a repeat that is not adjacent.
    Place<AttackerLimbSpawnerAuthoring>("LimbSpawner").Templates = {{"Limbs/Bow"}, {"Limbs/Claw"}, {"Limbs/Mortar"},
                                                                     {"Limbs/Claw"}};
    Bake();

    const std::vector<Ecs::Entity> kinds = Kinds();
    // A fatal assertion, because the lines below index up to kinds[3] and would read past the end
    // of a shorter vector.
    ASSERT_EQ(kinds.size(), 4u);
    // Each tag checked here belongs to just one of the three limb templates, so a match also
    // proves which template landed at that index.
    EXPECT_TRUE(Has<RangeAttackerLimbWithDirectProjectileTag>(kinds[0]));
    EXPECT_TRUE(Has<MeleeAttackerLimbTag>(kinds[1]));
    EXPECT_TRUE(Has<RangeAttackerLimbWithCurveProjectileTag>(kinds[2]));
    // A template listed twice is one template entity under two kind indices.
    EXPECT_EQ(kinds[3], kinds[1]);
    for (const Ecs::Entity kind : kinds) {
        EXPECT_TRUE(IsTemplate(kind));
        EXPECT_TRUE(Movable(kind));
    }
    // The limbs have a transform but the spawner that lists them does not, which agrees with its
    // NamesOf row in the table above.
    EXPECT_TRUE(NoTransform(Single<AttackLimbSpawnerTag>()));
}

// Leaving Templates empty is valid: the spawner still bakes with its tag and a buffer of length 0,
// so code that fetches the buffer needs no special case.
TEST_F(LimbTemplates, ASpawnerWithoutTemplatesHasAnEmptyList) {
    Place<AttackerLimbSpawnerAuthoring>("LimbSpawner");
    Bake();
    EXPECT_EQ(manager.GetBuffer<AttackLimbSpawnBuffer>(Single<AttackLimbSpawnerTag>()).Length(), 0);
}

TEST_F(LimbTemplates, ALimbTemplateStaysZeroedForTheSpawnerAndDrawsNoSeed) {
    DefineClaw();
    DefineBow();
    Place<AttackerLimbSpawnerAuthoring>("LimbSpawner").Templates = {{"Limbs/Claw"}, {"Limbs/Bow"}};
    // Two seeds are on offer, one for each limb, so a bake that drew for either of them would move
    // seedsDrawn away from 0.
    seeds = {7u, 8u};
    Bake();

    EXPECT_EQ(seedsDrawn, 0);
    for (const Ecs::Entity limb : Kinds()) {
        // Zero here means not filled in yet. The random state, id and damage of a limb template
        // are left for the spawner, so a baked default other than zero would break this contract.
        EXPECT_EQ(Get<RandomData>(limb).Random.State, 0u);
        EXPECT_EQ(Get<LimbIdData>(limb).UniqueId, 0);
        EXPECT_EQ(Get<DamageData>(limb).MinDamage, 0);
        EXPECT_EQ(Get<DamageData>(limb).MaxDamage, 0);
        EXPECT_EQ(Get<DamageTimeData>(limb).MaxTime, 0.0f);
        EXPECT_FALSE(Get<CanRangeAttackerLimbData>(limb).CanAttack);
        EXPECT_EQ(Get<CanRangeAttackerLimbData>(limb).FirstPosition, float3(0.0f));
        // These tags can be present yet switched off, so the test asks for Enabled rather than
        // Has. All three are baked on at the same time, DestroyTag included.
        EXPECT_TRUE(Enabled<DestroyTag>(limb));
        EXPECT_TRUE(Enabled<PlayStateTag>(limb));
        EXPECT_TRUE(Enabled<PauseStateTag>(limb));
    }
    // Index 0 is the claw, the one limb of the two with MeleeAttackerLimbAuthoring and so with
    // OnTriggerData.
    EXPECT_FALSE(Get<OnTriggerData>(Kinds()[0]).IsTrigger);
}

TEST_F(LimbTemplates, EveryRangeLimbReachesSixAndStartsActive) {
    DefineBow();
    // Zero settings are enough, since the range and the active tag come from
    // RangeAttackerLimbAuthoring, which the bow, mortar and wand share.
    DefineMortar(0.0f, 0.0f, false);
    DefineTemplate("Limbs/Wand", [](Scenes::SceneObject& root) {
        root.AddComponent<AttackerLimbAuthoring>();
        root.AddComponent<RangeAttackerLimbAuthoring>();
        root.AddComponent<RangeAttackerLimbWithoutProjectileAuthoring>();
    });
    Place<AttackerLimbSpawnerAuthoring>("LimbSpawner").Templates = {{"Limbs/Bow"}, {"Limbs/Mortar"}, {"Limbs/Wand"}};
    Bake();

    for (const Ecs::Entity limb : Kinds()) {
        EXPECT_EQ(Get<DamageRangeData>(limb).AttackRange, 6.0f);
        EXPECT_TRUE(Enabled<ActiveRangeAttackerLimbTag>(limb));
    }
    const Ecs::Entity bow = Kinds()[0];
    // The spawner does not list the arrow. It becomes a template entity because the bow refers to
    // it, and ProjectileEntityData holds that reference.
    const Ecs::Entity arrow = Get<ProjectileEntityData>(bow).Entity;
    EXPECT_TRUE(Has<RangeWithProjectileAttackerTag>(bow));
    EXPECT_TRUE(IsTemplate(arrow));
    EXPECT_TRUE(Movable(arrow));
}

TEST_F(LimbTemplates, ACurveLimbCarriesItsDamageAreaTemplateAndSettingsWithAFreshAge) {
    // The two numbers differ from each other and from zero, so swapped or dropped settings would
    // show up in the checks below.
    DefineMortar(0.25f, 3.5f, true);
    Place<AttackerLimbSpawnerAuthoring>("LimbSpawner").Templates = {{"Limbs/Mortar"}};
    Bake();

    const CurveProjectileDamageData damage = Get<CurveProjectileDamageData>(Kinds()[0]);
    EXPECT_TRUE(damage.IsContinueDamage);
    EXPECT_EQ(damage.Percent, 0.25f);
    EXPECT_EQ(damage.MaxLifeTime, 3.5f);
    // The age has no matching setting in DefineMortar. It starts at 0 while the limit beside it is
    // 3.5.
    EXPECT_EQ(damage.CurrentLifeTime, 0.0f);
    // The damage area is reached through the curve data rather than the spawner's list, and it has
    // to be a complete movable template of its own.
    const Ecs::Entity area = damage.DamagePhysicsEntity;
    EXPECT_TRUE(IsTemplate(area));
    EXPECT_TRUE(Movable(area));
    EXPECT_TRUE(Has<PlayerPhysicsDamageTag>(area));
    EXPECT_TRUE(Enabled<DestroyTag>(area));
}

TEST_F(LimbTemplates, TheLimbDataHolderStartsWithNoPoses) {
    Place<LimbDataHolderAuthoring>("LimbDataHolder");
    Bake();
    const Ecs::Entity holder = Single<LimbDataHolderTag>();
    // The buffer exists from the bake on but holds no elements, so the holder can be looked up by
    // its tag and its buffer read at once.
    EXPECT_EQ(manager.GetBuffer<LimbPositionBuffer>(holder).Length(), 0);
    EXPECT_EQ(Get<LimbIdData>(holder).UniqueId, 0);
    EXPECT_EQ(Get<DamageData>(holder).MaxDamage, 0);
}

}  // namespace
