// Designer values a component cannot work with stop the load of the file that holds them.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/AssetError.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TemplateRef.h"
#include "game/GameTypes.h"
#include "tests/game/TempAssetRoot.h"

namespace Velmora::Tests {
namespace {

TEST(DesignerChecks, ValuesAComponentCannotWorkWithRefuseTheSceneNamingTheField) {
    RegisterGameTypes();
    struct Case {
        std::string component;
        std::string type;
        std::string field;
    };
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
        assets.Write("Scenes/Bad.json", R"({"name": "Bad", "objects": [{"name": "Holder", "children": [
            {"name": "Thing", "components": [{"type": "RectTransform"}, {)" + c.component + "}]}]}]}");
        Scenes::SceneRuntime runtime;
        runtime.SetSceneBuilder(Scenes::SceneLoader::Builder());
        try {
            runtime.LoadScene("Bad");
            ADD_FAILURE() << "the scene loaded";
        } catch (const Scenes::AssetError& error) {
            EXPECT_NE(std::string(error.what())
                          .find("Scenes/Bad.json: object 'Holder/Thing', component '" + c.type + "', field '" + c.field + "'"),
                      std::string::npos)
                << error.what();
        }
        EXPECT_EQ(runtime.ActiveScene(), nullptr);
    }
}

TEST(DesignerChecks, ARefusedTemplatePlacedIntoALiveSceneLeavesNothingBehind) {
    RegisterGameTypes();
    TempAssetRoot assets;
    assets.Write("Templates/BadCamera.json",
                 R"({"name": "Eye", "children": [{"name": "Lens", "components": [{"type": "Camera", "NearClip": -1}]}]})");
    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Live");
    runtime.CreateObject(scene, "Floor");
    EXPECT_THROW(Scenes::Instantiate(Scenes::TemplateRef{"BadCamera"}, scene), Scenes::AssetError);
    runtime.EndOfFrame();
    ASSERT_EQ(scene.Objects().size(), 1u);
    EXPECT_EQ(scene.Objects().front()->Name(), "Floor");
}

}  // namespace
}  // namespace Velmora::Tests
