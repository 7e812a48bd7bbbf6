// The Game scene run as a headless fight runs it, scene side and entity world together, with the
// interface's event system for clicks and the keys' and gamepads' way into it, and helpers to
// level up through the shared experience container, find the panel's slots and skills, and tap.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/ecs/World.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/GameSystems.h"
#include "game/GameTypes.h"
#include "game/components/GameStateComponents.h"
#include "game/core/factories/XpDataResourceFactory.h"
#include "game/core/helpers/ConstHelper.h"
#include "game/frontend/input/UiNavigationInput.h"
#include "game/frontend/skills/SkillManager.h"
#include "game/frontend/skills/SkillSlotController.h"
#include "tests/support/FightWiring.h"
#include "tests/support/LimbAreaSeeds.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempPreferences.h"

namespace Velmora::Tests {

class SkillScene : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 30.0f;
    // The panel's fader waits 1.5 s, then fades in at 4 alpha a second.
    static constexpr float PanelOpens = 2.0f;

    void SetUp() override {
        RegisterGameTypes();
        scenes.Time().FixedDeltaTime = 1.0f / 60.0f;
        WireFight(world, baker, scenes);
        SeedLimbAreas(TwoBladesAndAMortar());
        scenes.LoadScene("Game");
        loop.OnInput([this](const Scenes::SceneTime& time) { navigation.Feed(events, time.UnscaledDeltaTime); });
        experience = Factories::XpDataResourceFactory(Helpers::ConstHelper::PlayerXpContainerPath).Create();
        ASSERT_NE(experience, nullptr);
        manager = scenes.FindObjectOfType<Skills::SkillManager>();
        ASSERT_NE(manager, nullptr);
        RunFor(Frame);
    }

    void RunFor(float seconds) {
        for (int frame = 0; frame < int(seconds / Frame + 0.5f); ++frame) loop.RunFrame(Frame);
    }
    // One level up the container: the experience the next level needs, in one pick-up.
    void LevelUp() { experience->SumXp(experience->MaxXp()); }

    Scenes::SceneObject& SlotObject(int slot) {
        Scenes::SceneObject* object = scenes.FindObject("SkillCanvas")->FindChild("SkillPanel/Slots/Slot" + std::to_string(slot));
        EXPECT_NE(object, nullptr) << "slot " << slot;
        return *object;
    }
    Skills::SkillSlotController& Slot(int slot) { return *SlotObject(slot).GetComponent<Skills::SkillSlotController>(); }
    Abstracts::Controllers::ISkillController* SkillIn(int slot) { return Slot(slot).Skill(); }
    bool SlotTakesTaps(int slot) { return Slot(slot)._button->IsInteractable(); }
    Ui::CanvasGroup& Panel() { return *scenes.FindObject("SkillCanvas")->FindChild("SkillPanel")->GetComponent<Ui::CanvasGroup>(); }

    // A press and, a frame later, a release at the slot's centre, as the input layer reports a tap.
    void Tap(int slot) {
        const Render::Rect2D rect = SlotObject(slot).GetComponent<Ui::RectTransform>()->ScreenRect();
        const float2 centre{rect.X + rect.Width * 0.5f, rect.Y + rect.Height * 0.5f};
        events.ProcessPointer(0, centre, true);
        RunFor(Frame);
        events.ProcessPointer(0, centre, false);
        RunFor(Frame);
    }
    void PressKey(Input::Key key) {
        input.GetKeyboard().SetKey(key, true);
        RunFor(Frame);
        input.GetKeyboard().SetKey(key, false);
        RunFor(Frame);
    }

    Enums::GameStateType WorldState() { return world.EntityManager().GetSingleton<Components::GameStateData>().GameStateType; }
    int TotalLevels() {
        int levels = 0;
        for (const auto* skill : manager->GetAllSkills()) levels += skill->GetLevel();
        return levels;
    }
    std::vector<std::string> Complaints() const {
        std::vector<std::string> lines = log.Lines();
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("warning") && !line.starts_with("error"); });
        return lines;
    }

    LogCapture log{"%l: %v"};
    TempPreferences preferences;
    Input::InputSystem input;
    Inputs::UiNavigationInput navigation{input};
    Ecs::World world;
    Scenes::SceneBaker baker{world.EntityManager()};
    Scenes::SceneRuntime scenes;
    Ui::EventSystem events{scenes};
    App::FrameLoop loop{world, scenes};
    std::shared_ptr<Abstracts::DataContainers::IXpDataContainer> experience;
    Skills::SkillManager* manager = nullptr;
};

}  // namespace Velmora::Tests
