/*
 * Bakes one scene full of limbs, drop tables and skills from JSON files and checks that their
 * references and values arrive on the right entities. SetUp writes the template files, then a
 * scene that names them, and loads it; the tests only read the resulting world. Many checks follow
 * a chain, from a spawner's buffer to a template entity and on to the entity which that template
 * refers to. Several objects name the same template on purpose, to show that they end up with one
 * shared entity.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ecs/EntityManager.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "game/GameTypes.h"
#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/LimbComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/components/SkillComponents.h"
#include "tests/game/TempAssetRoot.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;

// Scene and template files name these authorings, their fields, the rows of the drop tables and
// the tiers and kinds by name; every designer field is set here once, away from its default.
class LimbAndDropScene : public ::testing::Test {
protected:
    // Runs before each test, so each one gets its own files and its own baked world. The files
    // must all be written before LoadScene at the end, because baking the scene builds the
    // templates it names.
    void SetUp() override {
        RegisterGameTypes();
        assets.Write("Templates/Projectiles/Arrow.json", R"({"name": "Arrow", "components": [
            {"type": "ProjectileAuthoring", "MoveSpeed": 14},
            {"type": "DirectProjectileAuthoring", "MaxLifeTime": 2.5},
            {"type": "PlayerProjectileAuthoring"}]})");
        assets.Write("Templates/Areas/Acid.json", R"({"name": "Acid", "components": [
            {"type": "PlayerPhysicsDamageAuthoring"}]})");
        // Bow names the Arrow template, so baking a limb also bakes its projectile.
        assets.Write("Templates/Limbs/Bow.json", R"({"name": "Bow", "components": [
            {"type": "AttackerLimbAuthoring"}, {"type": "RangeAttackerLimbAuthoring"},
            {"type": "RangeAttackerLimbWithProjectileAuthoring"},
            {"type": "RangeAttackerLimbWithDirectProjectileAuthoring"},
            {"type": "ProjectileSpawnerAuthoring", "Template": {"template": "Projectiles/Arrow"}}]})");
        assets.Write("Templates/Projectiles/Shell.json", R"({"name": "Shell", "components": [
            {"type": "ProjectileAuthoring", "MoveSpeed": 1.5}, {"type": "CurveProjectileAuthoring"},
            {"type": "PlayerProjectileAuthoring"}]})");
        assets.Write("Templates/Messengers/Flash.json", R"({"name": "Flash", "components": [
            {"type": "AfterDyingAuthoring"}]})");
        // Mortar reaches three further templates: Shell as its projectile, Flash for its dying
        // spawner and Acid as its damage area.
        assets.Write("Templates/Limbs/Mortar.json", R"({"name": "Mortar", "components": [
            {"type": "AttackerLimbAuthoring"}, {"type": "RangeAttackerLimbAuthoring"},
            {"type": "ProjectileSpawnerAuthoring", "Template": {"template": "Projectiles/Shell"}},
            {"type": "DyingSpawnerAuthoring", "Template": {"template": "Messengers/Flash"}},
            {"type": "RangeAttackerLimbWithCurveProjectileAuthoring",
             "PhysicsDamageTemplate": {"template": "Areas/Acid"},
             "IsContinueDamage": true, "Percent": 0.75, "MaxLifeTime": 4}]})");
        assets.Write("Templates/Drops/Gem.json", R"({"name": "Gem", "components": [
            {"type": "CollectableAuthoring"}, {"type": "MoverCollectableAuthoring", "MoveSpeed": 18, "InRange": 6},
            {"type": "ExpCollectableAuthoring", "Value": 3}]})");
        assets.Write("Templates/Drops/Coin.json", R"({"name": "Coin", "components": [
            {"type": "CollectableAuthoring"}, {"type": "GoldCollectableAuthoring", "Value": 2}]})");
        assets.Write("Templates/Drops/Bomb.json", R"({"name": "Bomb", "components": [
            {"type": "CollectableAuthoring"}, {"type": "UltiBombAuthoring"}]})");
        assets.Write("Templates/Skills/Guardian.json", R"({"name": "Guardian", "components": [
            {"type": "GuardianSkillAuthoring"}]})");
        // The order of rows matters here, because the tests read buffers by position: Mortar is
        // limb 0 and Bow limb 1. Arrow, Acid and Guardian are each named from two places, which
        // the shared entity checks rely on.
        assets.Write("Scenes/Game.json", R"({"name": "Game", "objects": [
            {"name": "LimbSpawner", "components": [{"type": "AttackerLimbSpawnerAuthoring",
                "Templates": [{"template": "Limbs/Mortar"}, {"template": "Limbs/Bow"}]}]},
            {"name": "ExpTable", "components": [{"type": "ExpCollectableDataHolderAuthoring",
                "Models": [{"Type": "Rare", "Template": {"template": "Drops/Gem"}}]}]},
            {"name": "GoldTable", "components": [{"type": "GoldCollectableDataAuthoring",
                "Models": [{"Type": "Legend", "Template": {"template": "Drops/Coin"}, "DropRate": 35}]}]},
            {"name": "UltiTable", "components": [{"type": "UltiCollectableDataHolderAuthoring",
                "Models": [{"Type": "Magnet", "Template": {"template": "Drops/Bomb"}, "Probability": 2},
                           {"Type": "Bomb", "Template": {"template": "Drops/Bomb"}, "Probability": 5}]}]},
            {"name": "FireArrow", "components": [{"type": "SkillAuthoring"}, {"type": "ActiveSkillAuthoring"},
                {"type": "AttackerSkillAuthoring"}, {"type": "FireArrowSkillAuthoring",
                 "Projectile": {"template": "Projectiles/Arrow"}},
                {"type": "FollowTargetSkillAuthoring", "XOffset": 1, "YOffset": 2, "ZOffset": 3}]},
            {"name": "Defender", "components": [{"type": "DefenderSkillAuthoring",
                "Template": {"template": "Skills/Guardian"}}]},
            {"name": "Guardians", "components": [{"type": "GuardianSpawnerAuthoring",
                "Templates": [{"template": "Skills/Guardian"}]}]},
            {"name": "PoisonHolder", "components": [{"type": "PhysicsDamageSpawnerAuthoring",
                "Template": {"template": "Areas/Acid"}}]}]})");
        scenes.SetSceneBuilder(Scenes::SceneLoader::Builder());
        // Turns a template path into an object built from its file. It has to be set before the
        // load, since the bake calls for it whenever a field names a template.
        baker.SetTemplateBuilder(
            [](const std::string& path, Scenes::SceneRuntime&, Scenes::Scene& scratch) -> Scenes::SceneObject& {
                return Scenes::Instantiate(Scenes::TemplateRef{path}, scratch);
            });
        // Attaching makes the following LoadScene bake into world; there is no separate call to
        // Bake().
        baker.Attach(scenes);
        scenes.LoadScene("Game");
    }

    Tests::TempAssetRoot assets;
    Ecs::EntityManager world;
    Scenes::SceneRuntime scenes;
    // Constructed from world, which must therefore be declared before it.
    Scenes::SceneBaker baker{world};
};

TEST_F(LimbAndDropScene, LimbsAndTheirProjectilesBakeFromTheirFiles) {
    const auto limbs = world.GetBuffer<AttackLimbSpawnBuffer>(world.GetSingletonEntity<AttackLimbSpawnerTag>());
    // Stops on a wrong count before limbs[0] and limbs[1] are read.
    ASSERT_EQ(limbs.Length(), 2);
    // The damage area settings sit on the limb's template entity, not on its projectile.
    const CurveProjectileDamageData mortar = world.GetComponentData<CurveProjectileDamageData>(limbs[0].Entity);
    EXPECT_TRUE(mortar.IsContinueDamage);
    EXPECT_EQ(mortar.Percent, 0.75f);
    EXPECT_EQ(mortar.MaxLifeTime, 4.0f);
    // The tag comes from the only component of the Acid template, so it shows that the template
    // named in the file was followed.
    EXPECT_TRUE(world.HasComponent<PlayerPhysicsDamageTag>(mortar.DamagePhysicsEntity));

    // Two steps: from the second limb, Bow, to its projectile entity, whose speed and life time
    // come from two different components in Arrow.json.
    const Ecs::Entity arrow = world.GetComponentData<ProjectileEntityData>(limbs[1].Entity).Entity;
    EXPECT_EQ(world.GetComponentData<MoveData>(arrow).MoveSpeed, 14.0f);
    EXPECT_EQ(world.GetComponentData<LifeTimeData>(arrow).MaxLifeTime, 2.5f);
    // One template file is one template entity, wherever it is named.
    const Ecs::Entity fireArrow = world.GetSingletonEntity<FireArrowSkillTag>();
    // The skill object names Arrow by itself, apart from the limb. Comparing entities, not values,
    // shows that the template was baked once and shared.
    EXPECT_EQ(world.GetComponentData<FireArrowProjectileData>(fireArrow).Entity, arrow);
    // PoisonHolder and Mortar both name the Acid template, so they hold the same entity too.
    EXPECT_EQ(world.GetComponentData<PhysicsDataHolderData>(world.GetSingletonEntity<PhysicsDataHolderData>()).Entity,
              mortar.DamagePhysicsEntity);
}

// Each table row holds the number of its tier or kind together with the template entity to drop.
// The files give the tier or kind as a name.
TEST_F(LimbAndDropScene, DropTablesReadTheirTiersAndKindsByName) {
    const auto exp = world.GetSingletonBuffer<ExpCollectableDataHolderBuffer>();
    ASSERT_EQ(exp.Length(), 1);
    // "Rare" is stored as 2, and "Legend" in the gold table below as 3.
    EXPECT_EQ(exp[0].TypeIndex, 2);
    // Value, speed and range come from separate components of Gem.json, yet all are read from the
    // one drop entity.
    EXPECT_EQ(world.GetComponentData<ExpCollectableData>(exp[0].ExpEntity).Value, 3);
    EXPECT_EQ(world.GetComponentData<MoveData>(exp[0].ExpEntity).MoveSpeed, 18.0f);
    EXPECT_EQ(world.GetComponentData<MoverCollectableRangeData>(exp[0].ExpEntity).InRange, 6.0f);

    const auto gold = world.GetSingletonBuffer<GoldCollectableDataHolderBuffer>();
    ASSERT_EQ(gold.Length(), 1);
    EXPECT_EQ(gold[0].TypeIndex, 3);
    EXPECT_EQ(gold[0].DropRate, 35.0f);
    EXPECT_EQ(world.GetComponentData<GoldCollectableData>(gold[0].GoldEntity).Value, 2);

    const auto ulti = world.GetSingletonBuffer<UltiCollectableBuffer>();
    ASSERT_EQ(ulti.Length(), 2);
    // Rows keep the order of the file and are not sorted by index: Magnet (2) comes first, Bomb
    // (0) second. Both rows use the Bomb template, so the index must come from the row's Type and
    // not from the template.
    EXPECT_EQ(ulti[0].TypeIndex, 2);
    EXPECT_EQ(ulti[0].Probability, 2.0f);
    EXPECT_EQ(ulti[1].TypeIndex, 0);
    EXPECT_EQ(ulti[1].Probability, 5.0f);
}

TEST_F(LimbAndDropScene, SkillsBakeFromTheirFiles) {
    const Ecs::Entity fireArrow = world.GetSingletonEntity<FireArrowSkillTag>();
    const SkillFollowOffsetData offset = world.GetComponentData<SkillFollowOffsetData>(fireArrow);
    // Packs the three offsets into one vector so that a single comparison covers them; the
    // distinct values 1, 2 and 3 would reveal swapped axes.
    EXPECT_EQ(float3(offset.XOffset, offset.YOffset, offset.ZOffset), float3(1, 2, 3));
    EXPECT_TRUE(world.HasComponent<AttackerSkillTag>(fireArrow));
    // Reads row 0 directly, which relies on the Guardians object listing one template.
    const Ecs::Entity guardian = world.GetSingletonBuffer<GuardianSpawnerBuffer>()[0].Entity;
    EXPECT_TRUE(world.HasComponent<GuardianSkillTag>(guardian));
    // The defender skill and the guardian spawner name the same template from different objects,
    // so they must refer to the same entity.
    EXPECT_EQ(world.GetComponentData<DefenderSpawnData>(world.GetSingletonEntity<DefenderSkillTag>()).Entity, guardian);
}

}  // namespace
