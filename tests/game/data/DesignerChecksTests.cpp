// Designer values a component cannot work with stop the load of the file that holds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/AssetError.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TemplateRef.h"
#include "engine/scene/TypeRegistry.h"
#include "game/GameTypes.h"
#include "tests/game/TempAssetRoot.h"

namespace Velmora::Tests {
namespace {

// Each case puts one bad component into a scene file, loads it through the real scene builder and
// expects an AssetError whose text names the file, the object, the component and the field.
TEST(DesignerChecks, ValuesAComponentCannotWorkWithRefuseTheSceneNamingTheField) {
    RegisterGameTypes();
    struct Case {
        std::string component;
        std::string type;
        std::string field;
    };
    // Both 0 and 180 are refused for FieldOfView, so neither end is allowed. Where two fields
    // contradict each other, the error names the upper one: NearClip 5 with FarClip 2 blames
    // FarClip. Equal audio distances, 5 and 5, are refused as well, so MaxDistance has to be
    // strictly larger.
    const Case cases[] = {
        {R"("type": "Camera", "FieldOfView": 0)", "Camera", "FieldOfView"},
        {R"("type": "Camera", "FieldOfView": 180)", "Camera", "FieldOfView"},
        {R"("type": "Camera", "NearClip": 0)", "Camera", "NearClip"},
        {R"("type": "Camera", "NearClip": 5, "FarClip": 2)", "Camera", "FarClip"},
        {R"("type": "MeshRenderer", "Size": [1, -1, 1])", "MeshRenderer", "Size"},
        {R"("type": "Canvas", "ReferenceResolution": [0, 600])", "Canvas", "ReferenceResolution"},
        {R"("type": "Slider", "MinValue": 2, "MaxValue": 1)", "Slider", "MaxValue"},
        {R"("type": "GridLayoutGroup", "CellSize": [-1, 10])", "GridLayoutGroup", "CellSize"},
        {R"("type": "GridLayoutGroup", "Constraint": "FixedColumnCount", "ConstraintCount": 0)", "GridLayoutGroup",
         "ConstraintCount"},
        {R"("type": "Text", "FontSize": 0)", "Text", "FontSize"},
        {R"("type": "WorldText", "FontSize": -12)", "WorldText", "FontSize"},
        {R"("type": "AudioSource", "Volume": -0.5)", "AudioSource", "Volume"},
        {R"("type": "AudioSource", "MinDistance": 5, "MaxDistance": 5)", "AudioSource", "MaxDistance"},
        {R"("type": "SoundManager", "maxMultipleMonoSound": -1)", "SoundManager", "maxMultipleMonoSound"},
        {R"("type": "SoundManager", "maxMultipleStereoSound": -2)", "SoundManager", "maxMultipleStereoSound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        TempAssetRoot assets;
        // The component text becomes the inside of a JSON object, so a case supplies its fields
        // without the braces. Thing sits below Holder to show that the error gives the path from
        // the root, not just the object's own name.
        assets.Write("Scenes/Bad.json", R"({"name": "Bad", "objects": [{"name": "Holder", "children": [
            {"name": "Thing", "components": [{"type": "RectTransform"}, {)" + c.component + "}]}]}]}");
        Scenes::SceneRuntime runtime;
        // The builder has to be set before LoadScene, as it is what reads the scene file for this
        // runtime.
        runtime.SetSceneBuilder(Scenes::SceneLoader::Builder());
        try {
            runtime.LoadScene("Bad");
            // Reached only when nothing was thrown. The failure is recorded and the loop goes on
            // to the next case.
            ADD_FAILURE() << "the scene loaded";
        } catch (const Scenes::AssetError& error) {
            // Searched as a substring, so the wording that follows the field name is free to
            // change without breaking these cases.
            EXPECT_NE(std::string(error.what())
                          .find("Scenes/Bad.json: object 'Holder/Thing', component '" + c.type + "', field '" + c.field + "'"),
                      std::string::npos)
                << error.what();
        }
        // A refused load must not leave a partly built scene active.
        EXPECT_EQ(runtime.ActiveScene(), nullptr);
    }
}

// Counts that allocate are bounded and values that can only be mistakes are out of range; both are
// refused before anything is made, naming the allowed range. The sentinels keep their meaning.
TEST(DesignerChecks, ValuesOutsideAFieldsRangeRefuseTheSceneNamingTheRange) {
    RegisterGameTypes();
    struct Case {
        std::string component;
        std::string expected;  // empty: the scene loads
    };
    // Rows inside arrays are named with their index, as in Bursts[0].Count. Numbers appear as the
    // error prints them, so a Volume of 1e9 is expected as 1e+09. Pairs such as MinDamage 5 and
    // MaxDamage 3 get a comparison message in place of an allowed range. The row with DisableId -1
    // and 0 holds the sentinel and the lowest ordinary value, both of which must load.
    const Case cases[] = {
        {R"("type": "SoundManager", "maxMultipleMonoSound": 2147483647)",
         "component 'SoundManager', field 'maxMultipleMonoSound': 2147483647 is out of range (allowed: 0 to 256)"},
        {R"("type": "SoundManager", "maxMultipleStereoSound": 1000000000)",
         "component 'SoundManager', field 'maxMultipleStereoSound': 1000000000 is out of range (allowed: 0 to 256)"},
        {R"("type": "ParticleEmitter", "MaxParticles": 2147483647)", "field 'MaxParticles': 2147483647 is out of range (allowed: 0 to 100000)"},
        {R"("type": "ParticleEmitter", "Bursts": [{"Time": 0, "Count": 2000000000}])",
         "field 'Bursts[0].Count': 2000000000 is out of range (allowed: 0 to 100000)"},
        {R"("type": "DamageableAuthoring", "MaxHealth": -1)", "field 'MaxHealth': -1 is out of range (allowed: above 0)"},
        {R"("type": "DamageableAuthoring", "MaxHealth": 0)", "field 'MaxHealth': 0 is out of range (allowed: above 0)"},
        {R"("type": "MeleeDamageAuthoring", "MinDamageTime": -1)", "field 'MinDamageTime': -1 is out of range (allowed: at least 0)"},
        {R"("type": "RangeDamageAuthoring", "MinDamage": 5, "MaxDamage": 3)", "field 'MaxDamage': MaxDamage 3 is below MinDamage 5"},
        {R"("type": "MeleeDamageAuthoring", "MinDamageTime": 2, "MaxDamageTime": 1.5)",
         "field 'MaxDamageTime': MaxDamageTime 1.5 is below MinDamageTime 2"},
        {R"("type": "EnemySpawnerAuthoring", "StartMaxEnemySpawnCount": 2147483647)",
         "field 'StartMaxEnemySpawnCount': 2147483647 is out of range (allowed: 0 to 100000)"},
        {R"("type": "EnemySpawnerAuthoring", "MaxTime": -1)", "field 'MaxTime': -1 is out of range (allowed: at least 0)"},
        {R"("type": "EnemySpawnerAuthoring", "SpawnDatas": [{"Probability": -3}])",
         "field 'SpawnDatas[0].Probability': -3 is out of range (allowed: at least 0)"},
        {R"("type": "EnemySpawnerAuthoring", "SpawnDatas": [{"DisableId": -2}])",
         "field 'SpawnDatas[0].DisableId': -2 is out of range (allowed: 0 to 10000, or -1)"},
        {R"("type": "EnemySpawnerAuthoring", "SpawnDatas": [{"DisableId": -1}, {"DisableId": 0}])", ""},
        {R"("type": "GoldCollectableDataAuthoring", "Models": [{"DropRate": 150}])",
         "field 'Models[0].DropRate': 150 is out of range (allowed: 0 to 100)"},
        {R"("type": "ExpCollectableAuthoring", "Value": -4)", "field 'Value': -4 is out of range (allowed: at least 0)"},
        {R"("type": "AgentAuthoring", "Speed": -2)", "field 'Speed': -2 is out of range (allowed: at least 0)"},
        {R"("type": "ProjectileAuthoring", "MoveSpeed": -10)", "field 'MoveSpeed': -10 is out of range (allowed: at least 0)"},
        {R"("type": "AudioSource", "Volume": 1e9)", "field 'Volume': 1e+09 is out of range (allowed: 0 to 1)"},
        {R"("type": "LobbyMusic", "crossFadeTime": -1)", "field 'crossFadeTime': -1 is out of range (allowed: at least 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        TempAssetRoot assets;
        assets.Write("Scenes/Bad.json", R"({"name": "Bad", "objects": [{"name": "Thing", "components": [{)" + c.component + "}]}]}");
        Scenes::SceneRuntime runtime;
        runtime.SetSceneBuilder(Scenes::SceneLoader::Builder());
        // Stays empty when the load succeeds. A case that expected a refusal then fails at the
        // prefix check below, so the try block needs no failure of its own.
        std::string error;
        try {
            runtime.LoadScene("Bad");
        } catch (const Scenes::AssetError& refusal) {
            error = refusal.what();
        }
        // For a case that should load, an empty error is the whole test; the checks after this are
        // for refusals.
        if (c.expected.empty()) {
            EXPECT_EQ(error, "");
            continue;
        }
        // The shared beginning is checked apart from the rest because some rows start their
        // expected text at the component and others at the field.
        EXPECT_TRUE(error.starts_with("Scenes/Bad.json: object 'Thing', component ")) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_EQ(runtime.ActiveScene(), nullptr);
    }
}

// Covers a refusal in a scene that is already running, where objects made for the template would
// otherwise stay beside the existing ones.
TEST(DesignerChecks, ARefusedTemplatePlacedIntoALiveSceneLeavesNothingBehind) {
    RegisterGameTypes();
    TempAssetRoot assets;
    // The bad value sits on the child, so the refusal has to cover the whole template, including
    // the root Eye, whose own data is fine.
    assets.Write("Templates/BadCamera.json",
                 R"({"name": "Eye", "children": [{"name": "Lens", "components": [{"type": "Camera", "NearClip": -1}]}]})");
    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Live");
    // An object made beforehand shows that the refusal leaves the scene's earlier content alone.
    runtime.CreateObject(scene, "Floor");
    EXPECT_THROW(Scenes::Instantiate(Scenes::TemplateRef{"BadCamera"}, scene), Scenes::AssetError);
    // Lets the frame finish before counting, so delayed additions or removals have taken effect.
    runtime.EndOfFrame();
    // Asserted, not just expected, because the next line reads the first element and needs the
    // list to be non-empty.
    ASSERT_EQ(scene.Objects().size(), 1u);
    EXPECT_EQ(scene.Objects().front()->Name(), "Floor");
}

}  // namespace
}  // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {

// The designer's page lists each ranged field beside its range: a field given a range (or a range
// changed) without the page saying so fails here, naming the field.
TEST(DesignerChecks, TheDataPageListsEveryFieldRangeOfTheGame) {
    // Must come before the walk over the registry, which sees only types registered by then.
    RegisterGameTypes();
    std::ifstream file(std::string(VELMORA_DOCS_DIR) + "/game-data.md");
    ASSERT_TRUE(file) << "docs/game-data.md";
    std::vector<std::string> lines;
    // The page is read once into memory because every ranged field searches it from the top.
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    int ranged = 0;
    for (const Scenes::RegisteredType* type : Scenes::TypeRegistry::All()) {
        // The registry is shared by all tests in the process, so a test's own type needs a name
        // starting with Test, or its ranged fields would have to be on the page too.
        if (type->Name().starts_with("Test")) continue;  // other tests' own types
        for (const auto& field : type->Fields()) {
            if (!field.Range) continue;
            ++ranged;
            const std::string name = "`" + field.Name + "`";
            // The page has to contain this text exactly as Describe returns it; a reworded range
            // counts as not listed.
            const std::string range = field.Range->Describe();
            const bool listed = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
                // The field name in backticks and its range must stand in the same table row,
                // which is a line starting with a bar. The type's name is not compared, so one row
                // can serve two types whose fields share both name and range.
                return line.starts_with("|") && line.find(name) != std::string::npos && line.find(range) != std::string::npos;
            });
            EXPECT_TRUE(listed) << type->Name() << "." << field.Name << " (" << range << ") is not in the table of allowed values";
        }
    }
    // Without this the test would pass with nothing checked if no registered field carried a
    // range.
    EXPECT_GT(ranged, 0);
}

}  // namespace
}  // namespace Velmora::Tests
