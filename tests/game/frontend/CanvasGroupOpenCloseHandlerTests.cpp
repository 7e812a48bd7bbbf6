#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/EntityManager.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameTypes.h"
#include "game/frontend/CanvasGroupOpenCloseHandler.h"
#include "tests/game/TempAssetRoot.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Velmora;
using Frontend::CanvasGroupOpenCloseHandler;

// A panel's group, half faded and refusing taps, with a fader of 2 alpha per second.
class CanvasFader : public ::testing::Test {
protected:
    void SetUp() override {
        group.SetAlpha(0.3f);
        group.SetInteractable(false);
        group.SetBlocksRaycasts(false);
        fader._canvasGroup = &group;
        fader._speed = 2.0f;
        runtime.Activate(panel);
    }

    struct Seen {
        float alpha;
        bool interactable;
        bool blocks;
        bool operator==(const Seen&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& out, const Seen& s) {
        return out << "{" << s.alpha << ", " << s.interactable << ", " << s.blocks << "}";
    }
    Seen Now() const { return {group.GetAlpha(), group.GetInteractable(), group.GetBlocksRaycasts()}; }

    // A frame of a quarter second of real time.
    void Step() {
        runtime.BeginFrame(0.25f);
        runtime.Update();
        runtime.LateUpdate();
        runtime.EndOfFrame();
    }
    // The group after each of `count` frames.
    std::vector<Seen> Frames(int count) {
        std::vector<Seen> seen;
        for (int i = 0; i < count; ++i) {
            Step();
            seen.push_back(Now());
        }
        return seen;
    }

    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Game");
    Scenes::SceneObject& panel = runtime.CreateObject(scene, "SkillPanel");
    Ui::CanvasGroup& group = panel.AddComponent<Ui::CanvasGroup>();
    CanvasGroupOpenCloseHandler& fader = panel.AddComponent<CanvasGroupOpenCloseHandler>();
};

TEST_F(CanvasFader, OpeningWaitsItsDelayInRealTimeThenRisesFromZeroAndTakesTapsOnlyAtTheEnd) {
    // The game is paused while a panel opens over it: the fade runs on real time.
    runtime.Time().TimeScale = 0.0f;
    Frames(1);
    fader.OpenCanvas();
    EXPECT_EQ(Frames(9), (std::vector<Seen>{
                             // Untouched until 1.5 s have passed.
                             {0.3f, false, false}, {0.3f, false, false}, {0.3f, false, false},
                             {0.3f, false, false}, {0.3f, false, false},
                             // Then from 0, by 0.25 s x 2 a frame; the flags once 1 is reached.
                             {0.5f, false, false}, {1.0f, false, false}, {1.0f, true, true}, {1.0f, true, true}}));
}

TEST_F(CanvasFader, ClosingFadesAtOnceAndRefusesTapsOnlyAtZero) {
    group.SetAlpha(1.0f);
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
    Frames(1);
    fader.CloseCanvas();
    // The first step is taken at the call.
    EXPECT_EQ(Now(), (Seen{0.5f, true, true}));
    EXPECT_EQ(Frames(3), (std::vector<Seen>{{0.0f, true, true}, {0.0f, false, false}, {0.0f, false, false}}));
}

TEST_F(CanvasFader, AFadeWhoseGroupIsGoneStops) {
    fader._OpenCanvasDelay = 0;
    fader.OpenCanvas();
    Frames(1);
    runtime.Destroy(group);
    for (int i = 0; i < 3; ++i) Step();  // the fade finds no group and ends; nothing is touched
    EXPECT_EQ(panel.GetComponent<Ui::CanvasGroup>(), nullptr);
}

TEST_F(CanvasFader, AFaderMadeInCodeWithoutSpeedRefusesToFade) {
    for (float speed : {0.0f, -1.0f}) {
        Tests::LogCapture log;
        auto& other = runtime.CreateObject(scene, "Other");
        auto& stuck = other.AddComponent<CanvasGroupOpenCloseHandler>();
        stuck._speed = speed;
        stuck._canvasGroup = &group;
        stuck._OpenCanvasDelay = 0;
        runtime.Activate(other);
        // A fader of no speed made in code is reported when it is created...
        EXPECT_NE(log.Text().find("CanvasGroupOpenCloseHandler on 'Other': _speed is"), std::string::npos) << log.Text();
        EXPECT_NE(log.Text().find("it will not fade"), std::string::npos) << log.Text();
        // ...and whenever it is asked to fade, and the group is left alone.
        stuck.CloseCanvas();
        stuck.OpenCanvas();
        Frames(4);
        EXPECT_EQ(Now(), (Seen{0.3f, false, false})) << speed;
        EXPECT_NE(log.Text().find("the fade is refused"), std::string::npos) << log.Text();
        runtime.Destroy(other);
        Frames(1);
    }
}

TEST(CanvasFaderScene, ASceneWithAFaderOfNoSpeedOrNoGroupDoesNotLoadAndSaysWhichObjectAndField) {
    RegisterGameTypes();
    struct Case {
        std::string fields;
        std::string field;
        std::string problem;
    };
    const Case cases[] = {
        {R"("_canvasGroup": {"ref": "Canvas/WarningPanel"}, "_speed": 0)", "_speed", "_speed is 0, but a fade needs a speed above 0"},
        {R"("_canvasGroup": {"ref": "Canvas/WarningPanel"}, "_speed": -0.5)", "_speed", "_speed is -0.5, but"},
        {R"("_canvasGroup": null, "_speed": 3)", "_canvasGroup", "names no canvas group"},
    };
    for (const Case& c : cases) {
        Tests::TempAssetRoot assets;
        assets.Write("Scenes/Lobby.json", R"({"name": "Lobby", "objects": [{"name": "Canvas", "children": [
            {"name": "WarningPanel", "active": false, "components": [
               {"type": "CanvasGroup"}, {"type": "CanvasGroupOpenCloseHandler", )" + c.fields + "}]}]}]}");
        assets.Write("Scenes/Game.json", R"({"name": "Game", "objects": [{"name": "Canvas", "children": [
            {"name": "SkillPanel", "components": [
               {"type": "CanvasGroup"}, {"type": "CanvasGroupOpenCloseHandler", "_canvasGroup": {"ref": "Canvas/SkillPanel"},
                "_speed": 4, "_OpenCanvasDelay": 500}]}]}]})");
        Ecs::EntityManager manager;
        Scenes::SceneRuntime runtime;
        runtime.SetSceneBuilder(Scenes::SceneLoader::Builder());
        Scenes::SceneBaker baker(manager);
        baker.Attach(runtime);

        // A good fader loads.
        Scenes::Scene& game = runtime.LoadScene("Game");
        auto* fader = game.RootObjects().front()->FindChild("SkillPanel")->GetComponent<CanvasGroupOpenCloseHandler>();
        EXPECT_EQ(fader->_speed, 4.0f);
        EXPECT_EQ(fader->_OpenCanvasDelay, 500);
        // A bad one (even on an inactive panel) stops the load and the old scene stays.
        try {
            runtime.LoadScene("Lobby");
            ADD_FAILURE() << "the scene loaded with " << c.fields;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what())
                          .find("Scenes/Lobby.json: object 'Canvas/WarningPanel', component 'CanvasGroupOpenCloseHandler', field '" +
                                c.field + "': " + c.problem),
                      std::string::npos)
                << error.what();
        }
        EXPECT_EQ(runtime.ActiveScene(), &game);
    }
}

}  // namespace
