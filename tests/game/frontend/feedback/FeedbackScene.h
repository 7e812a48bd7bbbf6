// The Game scene run frame by frame as the game runs it (scene side, tweens, tasks and the entity
// world), with the interface's event system for taps, an audio engine that records the voices it
// starts, a stand-in pad that records its pulses, and helpers to hurt the player and read what
// the settings panel, the camera and the red border show.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/FrameLoop.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ecs/World.h"
#include "engine/fx/CameraImpulseListener.h"
#include "engine/fx/Haptics.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameSystems.h"
#include "game/GameTypes.h"
#include "game/components/CombatComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/frontend/SettingsManager.h"
#include "game/frontend/sound/SoundManager.h"
#include "tests/support/AudioTestSupport.h"
#include "tests/support/FightWiring.h"
#include "tests/support/LimbAreaSeeds.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScenePath.h"
#include "tests/support/TempPreferences.h"

namespace Velmora::Tests {

class FeedbackScene : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 30.0f;

    FeedbackScene() {
        auto recording = std::make_unique<AudioSupport::RecordingBackend>();
        backend = recording.get();
        audio = std::make_unique<Audio::AudioEngine>(std::move(recording));
        Tweening::TweenRunner::SetCurrent(&tweens);
    }
    ~FeedbackScene() override { Tweening::TweenRunner::SetCurrent(nullptr); }

    void SetUp() override {
        RegisterGameTypes();
        scenes.Time().FixedDeltaTime = 1.0f / 60.0f;
        WireFight(world, baker, scenes);
        loop.OnAfterUpdate([this](const Scenes::SceneTime& time) {
            tweens.Update(time);
            pad.Update(time);
        });
        loop.OnRender([this](const Scenes::SceneTime& time) { audio->Update(time); });
        Tests::SeedLimbAreas(Tests::TwoBladesAndAMortar());
        scenes.LoadScene("Game");
        // The player's limbs report its starting health in its first frames: the first report.
        RunFor(0.2f);
    }

    void RunFor(float seconds) {
        for (int frame = 0; frame < int(seconds / Frame + 0.5f); ++frame) loop.RunFrame(Frame);
    }

    Scenes::SceneObject& Find(const std::string& path) {
        Scenes::SceneObject* object = FindByPath(scenes, path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* component = Find(path).GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    // A press and, a frame later, a release at the element's centre, as the input layer reports a tap.
    void Tap(const std::string& path) {
        const Render::Rect2D rect = Get<Ui::RectTransform>(path).ScreenRect();
        const float2 centre{rect.X + rect.Width * 0.5f, rect.Y + rect.Height * 0.5f};
        events.ProcessPointer(0, centre, true);
        RunFor(Frame);
        events.ProcessPointer(0, centre, false);
        RunFor(Frame);
    }

    static constexpr const char* SettingsButton = "SettingsCanvas/SettingsButton";
    static constexpr const char* Panel = "SettingsCanvas/SettingsPanel";
    static constexpr const char* SoundSwitch = "SettingsCanvas/SettingsPanel/Window/SoundRow/Switch";
    static constexpr const char* VibrationSwitch = "SettingsCanvas/SettingsPanel/Window/VibrationRow/Switch";
    Frontend::SettingsManager& Settings() { return Get<Frontend::SettingsManager>("SettingsCanvas"); }
    float2 Knob(const std::string& switchPath) { return Get<Ui::RectTransform>(switchPath + "/Handle").GetAnchoredPosition(); }
    float4 Background(const std::string& switchPath) { return Get<Ui::Image>(switchPath).GetColor(); }

    Ecs::Entity Player() { return world.EntityManager().GetSingletonEntity<Components::PlayerTag>(); }
    Components::HealthData Health() { return world.EntityManager().GetComponentData<Components::HealthData>(Player()); }
    // Damage on the damage road; the sender reports the new health in the frame it is applied.
    void Hit(float damage) {
        Components::TakeDamageBuffer hit;
        hit.DamageValue = damage;
        world.EntityManager().GetBuffer<Components::TakeDamageBuffer>(Player()).Add(hit);
        RunFor(Frame);
    }
    float BorderAlpha() { return Get<Ui::Image>("ImpactBorderCanvas/Border").GetColor().w; }
    int Shakes() { return Get<Fx::CameraImpulseListener>("Main Camera").ImpulseCount(); }

    // Voices started so far with the sound table's clip of `type`.
    int Played(Enums::SoundType type) {
        const Sounds::SoundManager* sounds = Sounds::SoundManager::Instance();
        const Sounds::SoundClip* entry = sounds ? sounds->soundData->GetSoundClip(type) : nullptr;
        EXPECT_NE(entry, nullptr) << int(type);
        int count = 0;
        for (const auto& [id, voice] : backend->Voices) count += entry && voice.Clip == entry->clip.Path ? 1 : 0;
        return count;
    }
    std::vector<std::string> Complaints() const {
        std::vector<std::string> lines = log.Lines();
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("warning") && !line.starts_with("error"); });
        return lines;
    }

    LogCapture log{"%l: %v"};
    TempPreferences preferences;
    App::Application application;
    std::vector<uint32_t> pulses;  // lengths in milliseconds, one per pulse sent to the pad
    Fx::Haptics pad{[this](float, uint32_t milliseconds) {
        pulses.push_back(milliseconds);
        return true;
    }};
    AudioSupport::RecordingBackend* backend = nullptr;
    std::unique_ptr<Audio::AudioEngine> audio;
    Tweening::TweenRunner tweens;
    Ecs::World world;
    // The runtime unloads its scenes when it goes, calling the baker back: the baker outlives it.
    Scenes::SceneBaker baker{world.EntityManager()};
    Scenes::SceneRuntime scenes;
    Ui::EventSystem events{scenes};
    App::FrameLoop loop{world, scenes};
};

}  // namespace Velmora::Tests
