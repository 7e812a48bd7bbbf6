// A small lobby scene of a test's own, run frame by frame like the game: a temp asset tree for its
// file, a preference store of its own, the interface's event system and a tween runner. Presses,
// drags and clicks go through the event system at window pixels.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "tests/game/TempAssetRoot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScenePath.h"
#include "tests/support/TempPreferences.h"

namespace Velmora::Tests {

class LobbyToolScene : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 30.0f;

    LobbyToolScene() { Tweening::TweenRunner::SetCurrent(&tweens); }
    ~LobbyToolScene() override { Tweening::TweenRunner::SetCurrent(nullptr); }

    // Loads `sceneJson` as the scene "Lobby" and runs its first frame.
    void Load(const std::string& sceneJson) {
        RegisterGameTypes();
        assets.Write("Scenes/Lobby.json", sceneJson);
        scenes.SetSceneBuilder(Scenes::SceneLoader::Builder());
        scenes.LoadScene("Lobby");
        Step(Frame);
    }
    void Step(float seconds) {
        scenes.BeginFrame(seconds);
        scenes.Update();
        scenes.Tasks().Step(scenes.Time());
        scenes.LateUpdate();
        tweens.Update(scenes.Time());
        scenes.EndOfFrame();
    }
    void StepFor(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += Frame) Step(Frame);
    }

    // "Canvas/Buy/Label": the first name is a top-level object.
    Scenes::SceneObject& Object(std::string_view path) {
        Scenes::SceneObject* found = FindByPath(scenes, path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    template <class T>
    T& Get(std::string_view path) {
        T* component = Object(path).GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    float2 Centre(std::string_view path) {
        for (Scenes::SceneObject* root : scenes.FindScene("Lobby")->RootObjects()) Ui::LayoutRebuilder::RebuildDirty(*root);
        const Render::Rect2D rect = Get<Ui::RectTransform>(path).ScreenRect();
        return {rect.X + rect.Width * 0.5f, rect.Y + rect.Height * 0.5f};
    }
    // A press and its release at the element's centre, in one frame.
    void Click(std::string_view path) {
        const float2 centre = Centre(path);
        events.ProcessPointer(0, centre, true);
        events.ProcessPointer(0, centre, false);
    }

    LogCapture log{"%l: %v"};
    TempPreferences preferences;
    TempAssetRoot assets;
    // Outlives the scene, whose components end their tweens as they go.
    Tweening::TweenRunner tweens;
    Scenes::SceneRuntime scenes;
    Ui::EventSystem events{scenes};
};

}  // namespace Velmora::Tests
