// The game's "Menu" scene run frame by frame with the interface's event system for taps and drags,
// an audio engine that records the voices it starts, and a scene builder that only records a
// fight asked for. Restart loads the Menu again over the same preference store, as a new run of
// the game would.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/core/helpers/GameConst.h"
#include "game/frontend/hud/WarningPanelController.h"
#include "game/frontend/sound/SoundManager.h"
#include "game/lobby/slots/InventorySlotController.h"
#include "game/lobby/slots/ItemController.h"
#include "game/lobby/slots/SlotData.h"
#include "game/persistence/DataController.h"
#include "tests/support/AudioTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScenePath.h"
#include "tests/support/SlotSeeds.h"
#include "tests/support/TempPreferences.h"

namespace Velmora::Tests {

class MenuFixture : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 30.0f;

    MenuFixture() {
        auto recording = std::make_unique<AudioSupport::RecordingBackend>();
        backend = recording.get();
        audio = std::make_unique<Audio::AudioEngine>(std::move(recording));
        // A returning player's lobby, whose onboarding is behind it (tests/game/lobby/onboarding
        // meet the first-time player's).
        preferences.Store().SetInt("CAN_ONBOARDING", 1);
    }

    void SetUp() override { RegisterGameTypes(); }

    // Loads the real Menu and runs its first frame.
    void Open() {
        scenes.SetSceneBuilder([real = Scenes::SceneLoader::Builder(), this](Scenes::SceneRuntime& runtime, Scenes::Scene& scene) {
            loads.push_back(scene.Name());
            if (scene.Name() != "Game") real(runtime, scene);
        });
        scenes.LoadScene("Menu");
        if (afterLoad) afterLoad();
        loads.clear();
        Frame();
    }
    // Runs after each load of the Menu, before its first frame.
    std::function<void()> afterLoad;
    void Restart() { Open(); }
    void Frame() {
        scenes.BeginFrame(FrameTime);
        scenes.Update();
        scenes.Tasks().Step(scenes.Time());
        scenes.LateUpdate();
        scenes.EndOfFrame();
        audio->Update(scenes.Time());
    }
    void RunFor(float seconds) {
        for (int frame = 0; frame < int(seconds / FrameTime + 0.5f); ++frame) Frame();
    }

    Scenes::SceneObject& Object(const std::string& path) {
        Scenes::SceneObject* object = FindByPath(scenes, path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    static std::string InventorySlot(int index) { return "MenuCanvas/Inventory/InventorySlot_" + std::to_string(index); }
    static std::string CharacterSlot(int index) { return "MenuCanvas/CharacterSlots/CharacterSlot_" + std::to_string(index); }
    Slots::InventorySlotController& Slot(const std::string& path) { return *Object(path).GetComponent<Slots::InventorySlotController>(); }
    // The icon a slot holds, or null.
    Slots::ItemController* Icon(const std::string& slotPath) {
        Slots::InventorySlotController& slot = Slot(slotPath);
        return slot.IsEmpty() ? nullptr : slot.CurrentItem();
    }
    // Every icon alive under the item container and the slots, the template left out.
    int Icons() {
        int count = 0;
        for (Slots::ItemController* icon : Object("MenuCanvas").GetComponentsInChildren<Slots::ItemController>())
            count += icon->Owner().ActiveSelf() && !icon->Owner().IsDestroyRequested() ? 1 : 0;
        return count;
    }

    float2 Centre(const std::string& path) { return Centre(*Object(path).GetComponent<Ui::RectTransform>()); }
    static float2 Centre(const Ui::RectTransform& rect) {
        const Render::Rect2D screen = rect.ScreenRect();
        return {screen.X + screen.Width * 0.5f, screen.Y + screen.Height * 0.5f};
    }
    // A point of the slot outside the icon it may hold: its lower-left corner, a little inside.
    float2 SlotEdge(const std::string& path) {
        const Render::Rect2D screen = Object(path).GetComponent<Ui::RectTransform>()->ScreenRect();
        return {screen.X + 3.0f, screen.Y + screen.Height - 3.0f};
    }
    // Presses at `from`, moves to `to` over a few frames, releases there.
    void Drag(float2 from, float2 to) {
        events.ProcessPointer(0, from, true);
        Frame();
        for (int step = 1; step <= 4; ++step) {
            events.ProcessPointer(0, from + (to - from) * (float(step) / 4.0f), true);
            Frame();
        }
        events.ProcessPointer(0, to, false);
        Frame();
    }
    // From the icon's centre to the centre of whatever lies at `to`.
    void DragIcon(const std::string& slotPath, float2 to) {
        Slots::ItemController* icon = Icon(slotPath);
        ASSERT_NE(icon, nullptr) << slotPath;
        Drag(Centre(*icon->rectTransform), to);
    }
    void Press(float2 at, float heldFor) {
        events.ProcessPointer(0, at, true);
        RunFor(heldFor);
        events.ProcessPointer(0, at, false);
        Frame();
    }

    std::optional<Slots::SlotData> Record(const std::string& slotPath) {
        const std::string key = Object(slotPath).Name();
        if (!Data::DataController().GetData(key)) return std::nullopt;
        return Data::DataController().GetData<Slots::SlotData>(key);
    }
    std::string Stored(const std::string& key) { return preferences.Store().GetString(key, "<absent>"); }
    void Seed(int inventorySlot, const std::string& path, int32_t level) {
        Data::DataController().SetData("InventorySlot_" + std::to_string(inventorySlot), SlotRecord(path, level));
        ::Velmora::Prefs::PreferenceStore::Current()->SetInt(GameConst::FIRST_GAME, 1);
    }

    // The sound table's types of the voices started so far, in order.
    std::vector<Enums::SoundType> Sounds(std::initializer_list<Enums::SoundType> among) {
        std::vector<Enums::SoundType> heard;
        const Sounds::SoundManager* sounds = Sounds::SoundManager::Instance();
        for (const auto& [id, voice] : backend->Voices)
            for (Enums::SoundType type : among)
                if (const Sounds::SoundClip* entry = sounds->soundData->GetSoundClip(type); entry && voice.Clip == entry->clip.Path)
                    heard.push_back(type);
        return heard;
    }
    std::vector<std::string> Complaints() const {
        std::vector<std::string> lines = log.Lines();
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("warning") && !line.starts_with("error"); });
        return lines;
    }

    Tests::LogCapture log{"%l: %v"};
    Tests::TempPreferences preferences;
    AudioSupport::RecordingBackend* backend = nullptr;
    std::unique_ptr<Audio::AudioEngine> audio;
    Scenes::SceneRuntime scenes;
    Ui::EventSystem events{scenes};
    std::vector<std::string> loads;
};

}  // namespace Velmora::Tests
