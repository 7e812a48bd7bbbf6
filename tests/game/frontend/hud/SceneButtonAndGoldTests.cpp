// The scene button and the gold display in small scene files of their own, driven like the game:
// clicks through the interface's event system, gold through the currency controller; and the
// scene files the HUD's scripts refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/AssetError.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/lobby/currency/CurrencyManager.h"
#include "tests/game/TempAssetRoot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempPreferences.h"

namespace {

using namespace Velmora;

// References inside the scene are paths from a top-level object. The gold display sits on the
// Amount object and points to its own text and to the rectangle of the row around it, which is
// anchored to the top right corner.
constexpr const char* LobbyScene = R"({"name": "Lobby", "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas", "ReferenceResolution": [1920, 1080]}, {"type": "RectTransform"}],
   "children": [
     {"name": "Fight", "components": [
       {"type": "RectTransform", "SizeDelta": [300, 120]}, {"type": "Image"}, {"type": "Button"},
       {"type": "NavigationButton", "_sceneName": "Game"}]},
     {"name": "Gold", "components": [
       {"type": "RectTransform", "AnchorMin": [1, 1], "AnchorMax": [1, 1], "Pivot": [1, 1], "SizeDelta": [300, 60]},
       {"type": "HorizontalLayoutGroup", "Spacing": 8}],
      "children": [
        {"name": "Amount", "components": [{"type": "RectTransform", "SizeDelta": [200, 60]}, {"type": "Text"},
                                          {"type": "UICurrencyManager", "goldText": {"ref": "Canvas/Gold/Amount"},
                                           "rectTransform": {"ref": "Canvas/Gold"}}]}]}]}]})";

class SmallScene : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        assets.Write("Scenes/Lobby.json", LobbyScene);
        // Notes the name of each scene being built, then leaves "Game" empty, so the button's
        // target needs no file in the asset tree. The loader's own builder is kept inside the
        // lambda and still builds the other scenes.
        scenes.SetSceneBuilder([real = Scenes::SceneLoader::Builder(), this](Scenes::SceneRuntime& runtime, Scenes::Scene& scene) {
            loads.push_back(scene.Name());
            if (scene.Name() != "Game") real(runtime, scene);
        });
    }
    // One frame of a thirtieth of a second. A load requested during play takes effect when the
    // next frame begins, so a case calls this again to see its result.
    void Frame() {
        scenes.BeginFrame(1.0f / 30.0f);
        scenes.Update();
        scenes.Tasks().Step(scenes.Time());
        scenes.LateUpdate();
        scenes.EndOfFrame();
    }
    std::string Gold() { return scenes.FindObject("Canvas")->FindChild("Gold/Amount")->GetComponent<Ui::Text>()->GetText(); }

    Tests::LogCapture log{"%l: %v"};
    Tests::TempPreferences preferences;
    Tests::TempAssetRoot assets;
    Scenes::SceneRuntime scenes;
    // Declared after the runtime it is constructed from, so it is also destroyed before it.
    Ui::EventSystem events{scenes};
    std::vector<std::string> loads;
};

TEST_F(SmallScene, TheSceneButtonAsksForItsSceneOnceHoweverOftenItIsClicked) {
    scenes.LoadScene("Lobby");
    Frame();
    Ui::Button& button = *scenes.FindObject("Canvas")->FindChild("Fight")->GetComponent<Ui::Button>();
    const Render::Rect2D rect = button.Owner().GetComponent<Ui::RectTransform>()->ScreenRect();
    const float2 centre{rect.X + rect.Width * 0.5f, rect.Y + rect.Height * 0.5f};
    // Two clicks before the load takes effect at the next frame.
    for (int click = 0; click < 2; ++click) {
        events.ProcessPointer(0, centre, true);
        events.ProcessPointer(0, centre, false);
        // The button must go dead within the first click itself, with no frame run in between, or
        // the second click would ask for the scene again.
        EXPECT_FALSE(button.IsInteractable());
    }
    Frame();
    // A frame beyond the one that carries out the load, so a second request would have time to
    // show up in the list.
    Frame();
    EXPECT_EQ(loads, (std::vector<std::string>{"Lobby", "Game"}));
}

TEST_F(SmallScene, TheGoldDisplayShowsTheSavedTotalAtOnceAndEveryChangeAfter) {
    // Saved before the scene loads and with no change event raised, so the display can show 42
    // only by reading the total itself. Increase then adds to it, 42 + 8 = 50, while Set replaces
    // it.
    preferences.Store().SetString("MainCurrency", "42");
    scenes.LoadScene("Lobby");
    Frame();
    EXPECT_EQ(Gold(), "42") << "before any event";
    Managers::CurrencyManager::CurrencyController().Increase(8);
    EXPECT_EQ(Gold(), "50");
    Managers::CurrencyManager::CurrencyController().Set(7);
    EXPECT_EQ(Gold(), "7");
    scenes.UnloadScene(*scenes.FindScene("Lobby"));
    // The change is still announced after the unload; a display that had not stopped listening
    // would be called after its text was gone.
    EXPECT_NO_THROW(Managers::CurrencyManager::CurrencyController().Set(9)) << "an unloaded display hears nothing";
}

// Broken designer data is refused at the load, naming the file, the object and the field.
TEST_F(SmallScene, HudScriptsWithoutWhatTheyNeedAreRefusedNamingTheField) {
    struct Case {
        const char* component;
        const char* field;
    };
    // All rows but the last leave a needed field out. The last gives its field a value of 0, which
    // shows that an open time is checked for its range and not just for being there.
    for (const Case& c : {Case{R"({"type": "NavigationButton"})", "_sceneName"}, Case{R"({"type": "LevelDisplay"})", "_levelText"},
                          Case{R"({"type": "XpImageDisplay"})", "_xpImage"},
                          Case{R"({"type": "PlayerHealthBarDisplay"})", "_healthBarImage"},
                          Case{R"({"type": "UIPausePanelController"})", "skillManager"},
                          Case{R"({"type": "GameOverController"})", "_gameOverPanel"},
                          Case{R"({"type": "GameOverInformationController"})", "goldText"},
                          Case{R"({"type": "UICurrencyManager"})", "goldText"},
                          Case{R"({"type": "WarningPanelController", "defaultWarningMessageOpenTime": 0})", "defaultWarningMessageOpenTime"}}) {
        SCOPED_TRACE(c.component);
        // Each row overwrites the same file with one object holding only the component under test;
        // the text added at the end closes the brackets that the first part opens.
        assets.Write("Scenes/Broken.json", std::string(R"({"name": "Broken", "objects": [{"name": "Thing", "components": [)") +
                                               c.component + "]}]}");
        try {
            scenes.LoadScene("Broken");
            // Reached only when the load did not throw, so a component accepted without its data
            // fails the row while the remaining rows still run.
            ADD_FAILURE() << "loaded";
        } catch (const Scenes::AssetError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("Scenes/Broken.json"), std::string::npos) << what;
            EXPECT_NE(what.find("Thing"), std::string::npos) << what;
            // The field's name has to be in the message, so a refusal for some other reason does
            // not pass as the expected one.
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

}  // namespace
