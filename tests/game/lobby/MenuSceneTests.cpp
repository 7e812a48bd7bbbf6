// The game's "Menu" scene as a player meets it: the character wears the limbs its slots have saved
// (and its limb areas save them again for the fight), the gold display shows the saved gold, and
// the fight button starts the fight only when the character carries a limb.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/frontend/hud/WarningPanelController.h"
#include "game/lobby/character/FightButton.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScenePath.h"
#include "tests/support/SlotSeeds.h"
#include "tests/support/TempPreferences.h"

namespace {

using namespace Velmora;

// The fixture replaces the loader's scene builder with one that notes each scene's name and builds
// every scene but "Game", so a fight can be asked for without being run. A test seeds the
// temporary preferences before Open, so that the saves are in place when the Menu is built. It
// then taps through the event system and calls Frame, because a scene load asked for by a tap
// reaches the recorder only in a later frame.
class MenuScene : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        // A returning player's lobby, whose onboarding is behind it.
        preferences.Store().SetInt("CAN_ONBOARDING", 1);
    }
    // Loads the real Menu; a fight asked for is only recorded.
    void Open() {
        // The loader's own builder is fetched into the capture before the wrapper is installed, so
        // the wrapper can still hand it the real work.
        scenes.SetSceneBuilder([real = Scenes::SceneLoader::Builder(), this](Scenes::SceneRuntime& runtime, Scenes::Scene& scene) {
            loads.push_back(scene.Name());
            if (scene.Name() != "Game") real(runtime, scene);
        });
        scenes.LoadScene("Menu");
        // Loading the Menu went through the recorder too. Emptying the list leaves only the loads
        // that the test itself causes.
        loads.clear();
        Frame();
    }
    void Frame() {
        scenes.BeginFrame(1.0f / 30.0f);
        scenes.Update();
        scenes.Tasks().Step(scenes.Time());
        scenes.LateUpdate();
        scenes.EndOfFrame();
    }
    Scenes::SceneObject& Object(const std::string& path) {
        Scenes::SceneObject* object = Tests::FindByPath(scenes, path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    // Press and release come with no frame between them, so the click's handlers have run when
    // this returns, while the scene load still waits for Frame.
    void TapFight() {
        const Render::Rect2D rect = Object("MenuCanvas/FightButton").GetComponent<Ui::RectTransform>()->ScreenRect();
        const float2 centre{rect.X + rect.Width * 0.5f, rect.Y + rect.Height * 0.5f};
        events.ProcessPointer(0, centre, true);
        events.ProcessPointer(0, centre, false);
    }
    int LimbsWorn() {
        int worn = 0;
        for (int area = 0; area < 4; ++area) worn += int(Object("Character/LimbArea_" + std::to_string(area)).GetTransform().Children().size());
        return worn;
    }
    bool WarningShown() { return Object("OverlayCanvas/WarningPanel").GetComponent<Hud::WarningPanelController>()->panel->ActiveSelf(); }
    std::string Shown(const std::string& path) { return Object(path).GetComponent<Ui::Text>()->GetText(); }

    Tests::LogCapture log{"%l: %v"};
    Tests::TempPreferences preferences;
    Scenes::SceneRuntime scenes;
    Ui::EventSystem events{scenes};
    std::vector<std::string> loads;
};

TEST_F(MenuScene, WithoutASavedLimbTheFightButtonSaysSoAndStays) {
    Open();
    EXPECT_EQ(LimbsWorn(), 0);
    TapFight();
    // A load would be recorded only by this frame, so without it the empty list below would prove
    // nothing.
    Frame();
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(WarningShown());
    EXPECT_EQ(Shown("OverlayCanvas/WarningPanel/Panel/Message"), Lobby::FightButton::NoLimbMessage);
    EXPECT_TRUE(Object("MenuCanvas/FightButton").GetComponent<Ui::Button>()->IsInteractable()) << "a limb later, and it works";
}

TEST_F(MenuScene, TheSavedLimbsAreWornAndTheFightButtonStartsTheFightOnce) {
    Tests::SeedCharacterSlots(Tests::TwoBladesAndAMortar());
    preferences.Store().SetString("MainCurrency", "125");
    // With the area records gone, whatever the loop after Open finds under these keys was written
    // while the scene opened.
    for (const Tests::LimbAreaSeed& seed : Tests::TwoBladesAndAMortar()) preferences.Store().DeleteKey(seed.Area);
    Open();
    EXPECT_EQ(LimbsWorn(), 3);
    // The text is compared whole, which works because ordered_json keeps the keys in the order
    // they were added.
    for (const Tests::LimbAreaSeed& seed : Tests::TwoBladesAndAMortar())
        EXPECT_EQ(preferences.Store().GetString(seed.Area, "<absent>"), nlohmann::ordered_json(Inventory::LimbAreaModel{seed.Path, seed.Level}).dump())
            << "the character slots save their areas again";
    EXPECT_EQ(Shown("MenuCanvas/Gold/Amount"), "125");
    auto& button = *Object("MenuCanvas/FightButton").GetComponent<Lobby::FightButton>();
    EXPECT_EQ(button.AttachedLimbCount(), 3);
    int told = 0;
    button.FightButtonClicked.Add(Core::Event<>::Handler::FromCallable([&] { ++told; }));
    TapFight();
    // No frame has run since the first tap, so this one checks that the button refuses a second
    // start even before the new scene loads.
    TapFight();
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(WarningShown());
    Frame();
    EXPECT_EQ(loads, std::vector<std::string>{"Game"}) << "once, at the next frame";
    // The capture's pattern puts the level first on each line, which is what the prefix test
    // relies on.
    for (const std::string& line : log.Lines()) EXPECT_FALSE(line.starts_with("warning") || line.starts_with("error")) << line;
}

}  // namespace
