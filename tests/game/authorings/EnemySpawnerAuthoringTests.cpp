/*
 * Checks how an EnemySpawnerAuthoring turns into a baked spawner entity: its wave counters, its
 * random seed and its list of enemy rows. The fixture tests place a spawner in code, set its
 * fields, call Bake() and read the entity back, while the scene tests write JSON files and let
 * LoadScene drive an attached baker. A list with a problem goes one of two ways: an exception
 * stops the bake, or a warning is logged and the bake carries on. Tests that look at warnings must
 * start their log capture before the bake, since the checks run during it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/navigation/AgentAuthoring.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneLoader.h"
#include "game/authorings/AfterDyingAuthoring.h"
#include "game/authorings/DamageableAuthoring.h"
#include "game/authorings/DirectProjectileAuthoring.h"
#include "game/authorings/EnemyProjectileAuthoring.h"
#include "game/authorings/EnemyAuthoring.h"
#include "game/authorings/EnemySpawnerAuthoring.h"
#include "game/authorings/MeleeDamageAuthoring.h"
#include "game/authorings/ProjectileAuthoring.h"
#include "game/authorings/ProjectileSpawnerAuthoring.h"
#include "game/authorings/RangeDamageAuthoring.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/SpawnerComponents.h"
#include "tests/game/TempAssetRoot.h"
#include "tests/support/LogCapture.h"
#include "tests/game/authorings/BakingFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using namespace Velmora::Authorings;
using Enums::ExpCollectableType;
using Enums::SkillParticleType;
using Tests::BakingFixture;

// Gives each test two enemy templates and the shot one of them needs, so that a spawner row can
// name "Enemies/Crab" or "Enemies/Plant" and bake without further setup. Crab attacks by melee and
// Plant at range, which lets tests tell the two apart by their attacker tags.
class EnemySpawnerBaking : public BakingFixture {
protected:
    EnemySpawnerBaking() {
        // What a spawnable enemy is made of: removable, attacking, reachable; at range, with a shot.
        for (const char* path : {"Enemies/Crab", "Enemies/Plant"})
            DefineTemplate(path, [path](Scenes::SceneObject& root) {
                // This body runs later, when a bake asks for the template, so path is captured by
                // value; a reference to the loop variable would be dangling by then.
                root.AddComponent<EnemyAuthoring>();
                root.AddComponent<DamageableAuthoring>();
                // Comparing through std::string compares the text; two const char* would compare
                // addresses.
                if (std::string(path) == "Enemies/Crab") {
                    root.AddComponent<MeleeDamageAuthoring>();
                } else {
                    root.AddComponent<RangeDamageAuthoring>();
                    // Thorn is named here before it is defined below. That works because the name
                    // is only looked up when a bake builds the template.
                    root.AddComponent<ProjectileSpawnerAuthoring>().Template = {"Projectiles/Thorn"};
                }
            });
        DefineTemplate("Projectiles/Thorn", [](Scenes::SceneObject& root) {
            root.AddComponent<ProjectileAuthoring>();
            root.AddComponent<DirectProjectileAuthoring>();
            root.AddComponent<EnemyProjectileAuthoring>();
        });
    }

    // Makes a row that passes the load checks as long as its path names a complete enemy.
    // disableId is a position in the list, not another row's Id, and -1 switches nothing off.
    // CanSpawn, ExpCollectableType and EnemyType are left at the row defaults, so a test that
    // needs them sets them afterwards.
    static EnemySpawnData Row(int32_t id, const char* path, int32_t disableId = -1) {
        EnemySpawnData row;
        row.Id = id;
        row.Template = {path};
        row.Probability = 1.0f;
        row.DisableId = disableId;
        return row;
    }

    // Returns the placed authoring by reference so that a test can change more fields; such
    // changes have to come before Bake(), which reads them. Without rows the list is empty, which
    // still bakes.
    EnemySpawnerAuthoring& Spawner(std::vector<EnemySpawnData> rows = {}) {
        EnemySpawnerAuthoring& spawner = Place<EnemySpawnerAuthoring>("EnemySpawner");
        spawner.SpawnDatas = std::move(rows);
        return spawner;
    }
};

TEST_F(EnemySpawnerBaking, DefaultsBakeTheFirstWaveOfTenAtOneSecondWithoutATransform) {
    Spawner();
    Bake();

    const Ecs::Entity e = Single<EnemySpawnerTag>();
    const SpawnDynamicData dynamic = Get<SpawnDynamicData>(e);
    EXPECT_EQ(dynamic.MaxTime, 1.0f);
    EXPECT_EQ(dynamic.CurrentTime, 0.0f);
    // The default start count is also the smallest one whose waves grow, so an untouched spawner
    // does not set off the start count warning tested below.
    EXPECT_EQ(dynamic.MaxCounter, 10);
    EXPECT_EQ(dynamic.CurrentCounter, 0);
    EXPECT_EQ(dynamic.WaveLevel, 0);
    EXPECT_EQ(Get<SpawnDistanceData>(e).MaxDistance, 0.0f);
    // An assert, because the next line reads the buffer and needs it to exist. An empty list still
    // gives the entity its buffer, with length 0.
    ASSERT_TRUE(Has<EnemyEntitiesBuffer>(e));
    EXPECT_EQ(manager.GetBuffer<EnemyEntitiesBuffer>(e).Length(), 0);
    // Both state tags are enabled straight after the bake; neither waits for the other to be
    // switched off.
    EXPECT_TRUE(Enabled<PlayStateTag>(e));
    EXPECT_TRUE(Enabled<PauseStateTag>(e));
    EXPECT_TRUE(NoTransform(e));
}

// DisableId is a position: a row inserted ahead of a replacement pair leaves one side naming the
// new row, and the load says so instead of giving a list that never settles.
TEST_F(EnemySpawnerBaking, WarnsOfARowSwitchedOffByOneItDoesNotSwitchOffInTurn) {
    // The pattern prints the level, a colon and the message, which is why the expected texts begin
    // with "warning: ".
    Tests::LogCapture log("%l: %v");
    // Rows 0 and 2 name each other, so that pair is sound, and row 1 names nobody. Row 3 names row
    // 1, whose DisableId is -1, so only row 3 is reported.
    Spawner({Row(0, "Enemies/Crab", 2), Row(1, "Enemies/Plant"), Row(2, "Enemies/Crab", 0), Row(3, "Enemies/Plant", 1)});
    Bake();
    const std::vector<std::string> lines = log.Lines();
    // Exactly one line: the sound pair 0 and 2 must stay silent. The assert also guards the
    // lines[0] reads below.
    ASSERT_EQ(lines.size(), 1u) << log.Text();
    EXPECT_NE(lines[0].find("warning: object 'EnemySpawner', component 'EnemySpawnerAuthoring', field 'SpawnDatas[3].DisableId': "
                            "row 3 switches off row 1, which does not switch row 3 off in turn"),
              std::string::npos)
        << lines[0];
}

TEST_F(EnemySpawnerBaking, WarnsOfAnOpeningWaveTooSmallToEverGrow) {
    Tests::LogCapture log("%l: %v");
    // The list is left empty so that no row can add a warning of its own, and 9 is one below the
    // limit.
    Spawner().StartMaxEnemySpawnCount = 9;
    Bake();
    // Compares the whole log, closing newline included, so a second warning would fail the test as
    // well.
    EXPECT_EQ(log.Text(), "warning: object 'EnemySpawner', component 'EnemySpawnerAuthoring', field 'StartMaxEnemySpawnCount': "
                          "9 spawns a wave never grows, since each wave adds a share rounded down; 10 is the smallest start "
                          "count whose waves grow\n");
}

// The waves are replayed at load with the spawner's rule: a row of a lower tier coming up later
// makes the fight easier as it goes on.
TEST_F(EnemySpawnerBaking, WarnsOfAWaveWhoseMixIsEasierThanTheOneBefore) {
    Tests::LogCapture log("%l: %v");
    // Neither row has a DisableId, so row 0 stays on when row 1 joins it. Wave 2 has only the
    // Legend row, mean tier 3.00; wave 3 has Legend and Common, (3 + 1) / 2 = 2.00, which is the
    // drop the warning quotes.
    EnemySpawnerAuthoring& spawner = Spawner({Row(0, "Enemies/Crab"), Row(1, "Enemies/Plant")});
    spawner.SpawnDatas[0].CanSpawn = true;
    spawner.SpawnDatas[0].ExpCollectableType = ExpCollectableType::Legend;
    spawner.SpawnDatas[1].ExpCollectableType = ExpCollectableType::Common;
    Bake();
    EXPECT_EQ(log.Text(), "warning: object 'EnemySpawner', component 'EnemySpawnerAuthoring', field 'SpawnDatas': wave 3 brings "
                          "an easier mix than wave 2 (mean experience tier 2.00 after 3.00): check the rows' order and "
                          "DisableId pairs\n");
}

TEST_F(EnemySpawnerBaking, AMixGettingHarderBakesWithoutAWord) {
    Tests::LogCapture log("%l: %v");
    // The rows replace each other, so when row 1 comes up row 0 goes off. The mean tier then moves
    // from 1 (Common) to 3 (Legend) and never falls, and since the pair is mutual the DisableId
    // check is silent too.
    EnemySpawnerAuthoring& spawner = Spawner({Row(0, "Enemies/Crab", 1), Row(1, "Enemies/Plant", 0)});
    spawner.SpawnDatas[0].CanSpawn = true;
    spawner.SpawnDatas[0].ExpCollectableType = ExpCollectableType::Common;
    spawner.SpawnDatas[1].ExpCollectableType = ExpCollectableType::Legend;
    Bake();
    // Covers all the load checks at once: a rise in tier, a mutual pair and the default start
    // count together log nothing.
    EXPECT_EQ(log.Text(), "");
}

TEST_F(EnemySpawnerBaking, DesignerValuesAndTheListCarryOverRowByRow) {
    // The Ids 10, 20 and 30 differ from the positions 0 to 2, so a bake that mixed up Id and
    // position would show. The DisableId values 2 and 0 are positions.
    EnemySpawnerAuthoring& spawner = Spawner({Row(10, "Enemies/Crab", 2), Row(20, "Enemies/Plant"), Row(30, "Enemies/Crab", 0)});
    spawner.StartMaxEnemySpawnCount = 25;
    spawner.MaxTime = 0.4f;
    spawner.MaxDistance = 12.0f;
    spawner.SpawnDatas[0].CanSpawn = true;
    spawner.SpawnDatas[0].ExpCollectableType = ExpCollectableType::Common;
    spawner.SpawnDatas[0].EnemyType = SkillParticleType::DyingCrabs;
    spawner.SpawnDatas[1].Probability = 0.25f;
    spawner.SpawnDatas[1].ExpCollectableType = ExpCollectableType::Legend;
    spawner.SpawnDatas[1].EnemyType = SkillParticleType::DyingPlant;
    Bake();

    const Ecs::Entity e = Single<EnemySpawnerTag>();
    EXPECT_EQ(Get<SpawnDynamicData>(e).MaxTime, 0.4f);
    EXPECT_EQ(Get<SpawnDynamicData>(e).MaxCounter, 25);
    EXPECT_EQ(Get<SpawnDistanceData>(e).MaxDistance, 12.0f);

    const auto list = manager.GetBuffer<EnemyEntitiesBuffer>(e);
    // Stops here on a wrong length, because the loop below indexes three rows.
    ASSERT_EQ(list.Length(), 3);
    struct Expected {
        int32_t id;
        float probability;
        bool canSpawn;
        int32_t expTypeIndex, disableId;
        SkillParticleType enemyType;
    };
    // The expected rows in list order. ExpTypeIndex is the number of the tier, 1 for Common and 3
    // for Legend. The last row had only its Id, path, probability and DisableId set, so its false,
    // 0 and Thunder are the row defaults.
    const Expected expected[] = {
        {10, 1.0f, true, 1, 2, SkillParticleType::DyingCrabs},
        {20, 0.25f, false, 3, -1, SkillParticleType::DyingPlant},
        {30, 1.0f, false, 0, 0, SkillParticleType::Thunder},
    };
    for (int i = 0; i < 3; ++i) {
        // Adds the row number to any failure in the loop, which would otherwise not say which row
        // was wrong.
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].Id, expected[i].id);
        EXPECT_EQ(list[i].Probability, expected[i].probability);
        EXPECT_EQ(list[i].CanSpawn, expected[i].canSpawn);
        EXPECT_EQ(list[i].ExpTypeIndex, expected[i].expTypeIndex);
        EXPECT_EQ(list[i].DisableId, expected[i].disableId);
        EXPECT_EQ(list[i].EnemyType, expected[i].enemyType);
        // Enemy refers to the baked template entity, the one copies are made from, and not to an
        // enemy already in play.
        EXPECT_TRUE(Has<Ecs::TemplateTag>(list[i].Enemy));
        EXPECT_TRUE(Movable(list[i].Enemy));
    }
    // Rows naming one template share its template entity.
    EXPECT_EQ(list[0].Enemy, list[2].Enemy);
    EXPECT_NE(list[0].Enemy, list[1].Enemy);
    // The attacker tags come from the templates' own components, so they prove that each row
    // points at the template it named: melee for Crab, range for Plant.
    EXPECT_TRUE(Has<MeleeAttackerTag>(list[0].Enemy));
    EXPECT_TRUE(Has<RangeAttackerTag>(list[1].Enemy));
}

TEST_F(EnemySpawnerBaking, TheSeedAddsTheSpawnersIndexAndVersionToTheFreshDraw) {
    // Fixes the first draw, so that the seed the spawner ends up with can be worked out below.
    seeds = {12345u};
    Spawner({Row(0, "Enemies/Crab")});
    Bake();

    const Ecs::Entity e = Single<EnemySpawnerTag>();
    // The spawner draws first; its templates' dealers draw after it.
    const uint32_t n = 12345u + uint32_t(e.Index) + uint32_t(e.Version);
    // An entity with index 3 and version 1, for instance, would be seeded with 12345 + 3 + 1 =
    // 12349. The sum uses the baked entity's own values, so the test does not depend on which
    // index the spawner gets.
    EXPECT_EQ(Get<RandomData>(e).Random, RandomGenerator::FromSeed(n));
    EXPECT_NE(Get<RandomData>(e).Random, RandomGenerator::FromSeed(12345u));
    // One draw for the spawner and one for the melee dealer on the Crab template.
    EXPECT_EQ(seedsDrawn, 2);
}

// The entity index is what separates the two: with the same draw of 7 and equal versions, indexes
// 0 and 1 give seeds that are one apart. Seeding from the draw alone would make both spawners roll
// the same sequence.
TEST_F(EnemySpawnerBaking, TwoSpawnersGivenTheSameDrawStillGetTheirOwnSequences) {
    seeds = {7u, 7u};
    Place<EnemySpawnerAuthoring>("West");
    Place<EnemySpawnerAuthoring>("East");
    Bake();

    const auto spawners = manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemySpawnerTag>()).ToEntityArray();
    ASSERT_EQ(spawners.size(), 2u);
    EXPECT_NE(Get<RandomData>(spawners[0]).Random, Get<RandomData>(spawners[1]).Random);
}

// Runs a table of lists, each through its own bake, and compares the exception text. An empty
// expected text means the list has to bake.
TEST_F(EnemySpawnerBaking, AListTheSpawnSystemCouldNotUseIsRefusedNamingTheRow) {
    // Each of these two templates has a single component and so lacks a different pair of tags.
    // Ghost has InRangeTag but neither DestroyTag nor AttackStateTag; Puff has DestroyTag but
    // neither of the others. The refusal lists just the missing ones.
    DefineTemplate("Enemies/Ghost", [](Scenes::SceneObject& root) { root.AddComponent<EnemyAuthoring>(); });
    DefineTemplate("Effects/Puff", [](Scenes::SceneObject& root) { root.AddComponent<AfterDyingAuthoring>(); });
    // A walker that comes to rest at its reach (or within it) of the player.
    for (const auto& [path, stopping] : {std::pair{"Enemies/Parked", 1.2f}, std::pair{"Enemies/Close", 0.9f}})
        DefineTemplate(path, [stopping](Scenes::SceneObject& root) {
            root.AddComponent<EnemyAuthoring>();
            root.AddComponent<DamageableAuthoring>();
            // The reach is 1.2 for both walkers. A stopping distance of 1.2 is refused because it
            // must be strictly below the reach; 0.9 passes.
            root.AddComponent<MeleeDamageAuthoring>().AttackRange = 1.2f;
            root.AddComponent<Navigation::AgentAuthoring>().StoppingDistance = stopping;
        });
    // Every refusal starts with the component and object name, so the table holds only the part
    // that differs.
    const std::string prefix = "EnemySpawnerAuthoring on 'EnemySpawner': ";
    struct Case {
        std::vector<EnemySpawnData> rows;
        std::string error;  // "" when it bakes
    };
    // The upper bound in the DisableId messages is the row count minus one: two rows give "0 to
    // 1", a single row "0 to 0". The log is not captured here, so a list that merely warns counts
    // as one that bakes.
    const Case cases[] = {
        {{Row(0, "Enemies/Crab"), Row(1, "")}, "SpawnDatas[1].Template names no template"},
        // DisableId is a position in the list, not an Id.
        {{Row(5, "Enemies/Crab"), Row(6, "Enemies/Plant", 5)},
         "SpawnDatas[1].DisableId is 5, which is neither -1 nor a position in SpawnDatas (0 to 1)"},
        {{Row(0, "Enemies/Crab", 2), Row(1, "Enemies/Plant")},
         "SpawnDatas[0].DisableId is 2, which is neither -1 nor a position in SpawnDatas (0 to 1)"},
        {{Row(0, "Enemies/Crab", -2)},
         "SpawnDatas[0].DisableId is -2, which is neither -1 nor a position in SpawnDatas (0 to 0)"},
        {{Row(0, "Enemies/Crab"), Row(1, "Enemies/Ghost")},
         "SpawnDatas[1].Template 'Enemies/Ghost' lacks DestroyTag, AttackStateTag, which spawning switches off on "
         "every copy"},
        {{Row(0, "Effects/Puff")},
         "SpawnDatas[0].Template 'Effects/Puff' lacks AttackStateTag, InRangeTag, which spawning switches off on "
         "every copy"},
        {{Row(0, "Enemies/Parked")},
         "SpawnDatas[0].Template 'Enemies/Parked': the agent's StoppingDistance 1.2 is not below the AttackRange 1.2, so the "
         "enemy stops out of reach and never attacks"},
        {{Row(0, "Enemies/Close")}, ""},
        // Valid: every position, including its own, and -1.
        {{Row(0, "Enemies/Crab", 1), Row(1, "Enemies/Plant", 1), Row(2, "Enemies/Crab", -1)}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // A new runtime, world and baker for each case, so that a bake stopped halfway by an
        // exception leaves nothing behind for the next one.
        Scenes::SceneRuntime scenes;
        Scenes::Scene& game = scenes.CreateScene("Game");
        scenes.CreateObject(game, "EnemySpawner").AddComponent<EnemySpawnerAuthoring>().SpawnDatas = c.rows;
        Ecs::EntityManager world;
        Scenes::SceneBaker local(world);
        // Builds templates from the fixture's table, looked up by path. A path missing from the
        // table makes at() throw std::out_of_range, which is not a std::runtime_error, so it
        // escapes the catch below and fails the test instead of passing for a refusal.
        local.SetTemplateBuilder(
            [this](const std::string& path, Scenes::SceneRuntime& rt, Scenes::Scene& scratch) -> Scenes::SceneObject& {
                Scenes::SceneObject& root = rt.CreateObject(scratch, path);
                templates.at(path)(root);
                return root;
            });
        std::string error;
        try {
            local.Bake(game);
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
        // When the bake succeeds error stays empty, so the same comparison covers both outcomes;
        // the prefix is added only where a refusal is expected.
        EXPECT_EQ(error, c.error.empty() ? "" : prefix + c.error);
    }
}

// Takes the whole route from JSON files to baked entities. The first row gives its enums by name
// and the second by number, and both forms must be accepted.
TEST(EnemySpawnerScene, ASpawnerFromASceneFileNamesItsEnumsAndTemplatesByName) {
    // Comes before the load, because the files refer to components, fields and enum values by
    // name.
    RegisterGameTypes();
    Tests::TempAssetRoot assets;
    assets.Write("Templates/Enemies/Crab.json", R"({"name": "Crab", "components": [
        {"type": "EnemyAuthoring", "Offset": [0, 1, 0]},
        {"type": "DamageableAuthoring", "MaxHealth": 40},
        {"type": "MeleeDamageAuthoring", "MaxDamage": 6, "MinDamageTime": 0.5, "MaxDamageTime": 2}]})");
    assets.Write("Scenes/Game.json", R"({"name": "Game", "objects": [
        {"name": "EnemySpawner", "components": [{"type": "EnemySpawnerAuthoring",
            "StartMaxEnemySpawnCount": 12, "MaxTime": 0.5, "MaxDistance": 12.0,
            "SpawnDatas": [
                {"Id": 0, "Template": {"template": "Enemies/Crab"}, "Probability": 1.0, "CanSpawn": true,
                 "ExpCollectableType": "Rare", "DisableId": -1, "EnemyType": "DyingCrabs"},
                {"Id": 1, "Template": {"template": "Enemies/Crab"}, "Probability": 2.0,
                 "ExpCollectableType": 3, "EnemyType": 9}]}]}]})");
    Ecs::EntityManager world;
    Scenes::SceneRuntime scenes;
    scenes.SetSceneBuilder(Scenes::SceneLoader::Builder());
    Scenes::SceneBaker baker(world);
    baker.SetTemplateBuilder([](const std::string& path, Scenes::SceneRuntime&, Scenes::Scene& scratch) -> Scenes::SceneObject& {
        return Scenes::Instantiate(Scenes::TemplateRef{path}, scratch);
    });
    // Nothing calls Bake() in this test: attaching the baker is what makes LoadScene bake into
    // world, so it must come before the load.
    baker.Attach(scenes);
    scenes.LoadScene("Game");

    const Ecs::Entity spawner = world.GetSingletonEntity<EnemySpawnerTag>();
    EXPECT_EQ(world.GetComponentData<SpawnDynamicData>(spawner).MaxCounter, 12);
    const auto list = world.GetBuffer<EnemyEntitiesBuffer>(spawner);
    ASSERT_EQ(list.Length(), 2);
    // "Rare" in the file becomes tier 2; the second row's plain 3 is kept as 3.
    EXPECT_EQ(list[0].ExpTypeIndex, 2);
    EXPECT_EQ(list[0].EnemyType, SkillParticleType::DyingCrabs);
    EXPECT_TRUE(list[0].CanSpawn);
    // A row leaving fields out keeps the row defaults: not spawnable, switching nothing off.
    EXPECT_EQ(list[1].ExpTypeIndex, 3);
    // The file gives this row's EnemyType as the number 9.
    EXPECT_EQ(list[1].EnemyType, SkillParticleType::DyingGolem);
    EXPECT_FALSE(list[1].CanSpawn);
    EXPECT_EQ(list[1].DisableId, -1);
    const Ecs::Entity crab = list[0].Enemy;
    EXPECT_EQ(world.GetComponentData<HealthData>(crab).MaxHealth, 40.0f);
    // The template's first attack time equals the file's MaxDamageTime of 2, not its MinDamageTime
    // of 0.5.
    EXPECT_EQ(world.GetComponentData<DamageTimeData>(crab).RandomAttackTime, 2.0f);
}

}  // namespace

namespace {

// The spawner's refusals and warnings about a row name the scene file the row is in.
TEST(EnemySpawnerScene, RefusalsAndWarningsAboutARowNameTheFile) {
    RegisterGameTypes();
    Tests::TempAssetRoot assets;
    assets.Write("Templates/Enemies/Crab.json", R"({"name": "Crab", "components": [
        {"type": "EnemyAuthoring"}, {"type": "DamageableAuthoring"}, {"type": "MeleeDamageAuthoring"}]})");
    // Overwrites the same scene file on each call, so one runtime can load "Game" twice with
    // different rows.
    const auto sceneWithRows = [&assets](const std::string& rows) {
        assets.Write("Scenes/Game.json", R"({"name": "Game", "objects": [
            {"name": "EnemySpawner", "components": [{"type": "EnemySpawnerAuthoring", "SpawnDatas": [)" + rows + "]}]}]}");
    };
    // Left without its closing brace on purpose: each use appends a DisableId and closes the row.
    const std::string crab = R"({"Template": {"template": "Enemies/Crab"}, "Probability": 1)";
    Ecs::EntityManager world;
    Scenes::SceneRuntime scenes;
    scenes.SetSceneBuilder(Scenes::SceneLoader::Builder());
    Scenes::SceneBaker baker(world);
    baker.SetTemplateBuilder([](const std::string& path, Scenes::SceneRuntime&, Scenes::Scene& scratch) -> Scenes::SceneObject& {
        return Scenes::Instantiate(Scenes::TemplateRef{path}, scratch);
    });
    baker.Attach(scenes);

    // A single row has only position 0, so 5 is out of range and the load is refused.
    sceneWithRows(crab + R"(, "DisableId": 5})");
    std::string error;
    try {
        scenes.LoadScene("Game");
    } catch (const std::exception& refusal) {
        // If the load went through, error would stay empty and both checks below would fail.
        error = refusal.what();
    }
    EXPECT_TRUE(error.starts_with("Scenes/Game.json: ")) << error;
    EXPECT_NE(error.find("SpawnDatas[0].DisableId is 5"), std::string::npos) << error;

    // Position 1 exists, so the list is accepted, but row 1 does not name row 0 in return. That is
    // the one-sided case, which only warns.
    sceneWithRows(crab + R"(, "DisableId": 1}, )" + crab + R"(, "DisableId": -1})");
    // Started after the refused load, so the text holds only what the second load logs.
    Tests::LogCapture log("%l: %v");
    scenes.LoadScene("Game");
    EXPECT_NE(log.Text().find("warning: Scenes/Game.json: object 'EnemySpawner', component 'EnemySpawnerAuthoring', "
                              "field 'SpawnDatas[0].DisableId'"),
              std::string::npos)
        << log.Text();
}

}  // namespace
