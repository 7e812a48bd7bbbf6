// The skill choice in the Game scene: a level-up halts the world and opens the panel with an
// offer, a tap on a slot's button (or the keys, or a gamepad) picks through the interface's event
// system, the world resumes and the panel closes; and what happens when the offers run short.
#include <gtest/gtest.h>

#include <set>

#include "engine/input/VirtualGamepad.h"
#include "game/components/PlayerComponents.h"
#include "game/core/EventBinding.h"
#include "game/core/EventBus.h"
#include "game/events/LevelUpEvent.h"
#include "game/events/SkillSelectedEvent.h"
#include "game/frontend/managers/GameManager.h"
#include "game/frontend/skills/controllers/SkillControllerBase.h"
#include "tests/game/frontend/skills/SkillSceneFixture.h"

namespace {

using namespace Velmora;
using Enums::GameStateType;
using EventBuses::EventBinding;
using EventBuses::EventBus;

// Counts the picks the bus carries, with the state of the last.
class PickCounter {
public:
    PickCounter() {
        _binding.Add(EventBinding<EventBuses::SkillSelectedEvent>::WithArgsHandler::From<&PickCounter::OnPick>(this));
        EventBus<EventBuses::SkillSelectedEvent>::Register(_binding);
    }
    ~PickCounter() { EventBus<EventBuses::SkillSelectedEvent>::Deregister(_binding); }
    int Picks = 0;
    GameStateType Last = GameStateType::None;

private:
    void OnPick(EventBuses::SkillSelectedEvent event) {
        ++Picks;
        Last = event.GameState;
    }
    EventBinding<EventBuses::SkillSelectedEvent> _binding;
};

class SkillPanel : public Tests::SkillScene {
protected:
    bool PlayerPlays() {
        Ecs::EntityManager& manager = world.EntityManager();
        const Ecs::Entity player = manager.GetSingletonEntity<Components::PlayerTag>();
        return manager.IsComponentEnabled<Components::PlayStateTag>(player) && !manager.IsComponentEnabled<Components::PauseStateTag>(player);
    }
    PickCounter picks;
};

TEST_F(SkillPanel, ALevelUpHaltsTheWorldUntilATapOnASlotPicksAndThePanelCloses) {
    ASSERT_EQ(WorldState(), GameStateType::Play);
    LevelUp();
    RunFor(Frame);
    EXPECT_EQ(WorldState(), GameStateType::Pause);
    EXPECT_FALSE(PlayerPlays());

    // The offer is in the slots at once: three different skills, each showing its first level.
    std::set<Abstracts::Controllers::ISkillController*> offered;
    for (int slot = 1; slot <= 3; ++slot) {
        Abstracts::Controllers::ISkillController* skill = SkillIn(slot);
        ASSERT_NE(skill, nullptr);
        offered.insert(skill);
        const Skills::SkillCanvasData shown = skill->GetCanvasData(0);
        EXPECT_EQ(Slot(slot)._titleText->GetText(), shown.Name);
        EXPECT_EQ(Slot(slot)._descriptionText->GetText(), shown.Description);
        EXPECT_EQ(Slot(slot)._slotImage->Sprite, shown.Icon);
        EXPECT_EQ(Slot(slot)._levelText->GetText(), "Level 1");
    }
    EXPECT_EQ(offered.size(), 3u);

    // The fader waits before it shows the panel; a tap meanwhile reaches nothing.
    Tap(2);
    EXPECT_EQ(picks.Picks, 0);
    EXPECT_EQ(Panel().Alpha, 0.0f);
    RunFor(PanelOpens);
    EXPECT_EQ(Panel().Alpha, 1.0f);
    EXPECT_EQ(WorldState(), GameStateType::Pause) << "the world stays halted while the panel is open";

    Abstracts::Controllers::ISkillController* picked = SkillIn(2);
    Tap(2);
    EXPECT_EQ(picks.Picks, 1);
    EXPECT_EQ(picks.Last, GameStateType::Play);
    EXPECT_EQ(picked->GetLevel(), 1);
    EXPECT_EQ(TotalLevels(), 1);
    EXPECT_EQ(WorldState(), GameStateType::Play);
    EXPECT_TRUE(PlayerPlays());
    for (int slot = 1; slot <= 3; ++slot) EXPECT_FALSE(SlotTakesTaps(slot)) << "slot " << slot << " after the first pick";

    // While the panel fades out a second tap picks nothing more.
    Tap(3);
    EXPECT_EQ(picks.Picks, 1);
    EXPECT_EQ(TotalLevels(), 1);
    RunFor(1.0f);
    EXPECT_EQ(Panel().Alpha, 0.0f);
    EXPECT_FALSE(Panel().BlocksRaycasts);
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

TEST_F(SkillPanel, TheKeysAndAGamepadChooseASlotAndPickThroughTheEventSystem) {
    LevelUp();
    RunFor(PanelOpens);
    PressKey(Input::Key::Enter);
    EXPECT_EQ(events.Selected(), &SlotObject(1)) << "the first confirm only selects";
    EXPECT_EQ(picks.Picks, 0);
    PressKey(Input::Key::RightArrow);
    PressKey(Input::Key::RightArrow);
    EXPECT_EQ(events.Selected(), &SlotObject(3));
    PressKey(Input::Key::LeftArrow);
    Abstracts::Controllers::ISkillController* chosen = SkillIn(2);
    PressKey(Input::Key::Enter);
    EXPECT_EQ(picks.Picks, 1);
    EXPECT_EQ(chosen->GetLevel(), 1);
    EXPECT_EQ(TotalLevels(), 1);

    RunFor(1.0f);
    Input::VirtualGamepad pad(input);
    LevelUp();
    RunFor(PanelOpens);
    const auto press = [&](Input::GamepadButton button) {
        pad->SetButton(button, true);
        RunFor(Frame);
        pad->SetButton(button, false);
        RunFor(Frame);
    };
    press(Input::GamepadButton::DpadRight);  // selects the first slot
    press(Input::GamepadButton::DpadRight);
    Abstracts::Controllers::ISkillController* second = SkillIn(2);
    const int before = second->GetLevel();
    press(Input::GamepadButton::South);
    EXPECT_EQ(picks.Picks, 2);
    EXPECT_EQ(second->GetLevel(), before + 1);
    EXPECT_EQ(TotalLevels(), 2);
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

// Every skill at level 5 is offered once more and then retired, picked or not: three level-ups
// take nine of the eleven, the fourth can offer only two, and the fifth finds none.
TEST_F(SkillPanel, OffersThatRunShortDisableTheSlotsTheyLeaveOutAndAnEmptyPoolDoesNotHaltTheFight) {
    for (auto* skill : manager->GetAllSkills())
        for (int pick = 0; pick < 5; ++pick) skill->ApplyEffect();
    RunFor(Frame);
    for (int levelUp = 0; levelUp < 3; ++levelUp) {
        LevelUp();
        RunFor(PanelOpens);
        Tap(1);
        RunFor(1.0f);
    }
    EXPECT_EQ(picks.Picks, 3);

    LevelUp();
    RunFor(PanelOpens);
    EXPECT_NE(SkillIn(1), nullptr);
    EXPECT_NE(SkillIn(2), nullptr);
    EXPECT_EQ(SkillIn(3), nullptr) << "the short offer leaves the last slot out";
    EXPECT_FALSE(SlotTakesTaps(3));
    EXPECT_EQ(Slot(3)._titleText->GetText(), "");
    EXPECT_FALSE(Slot(3)._slotImage->Enabled()) << "no stale icon";
    Tap(3);
    EXPECT_EQ(picks.Picks, 3) << "a tap on the left-out slot picks nothing";
    Tap(2);
    EXPECT_EQ(picks.Picks, 4);
    RunFor(1.0f);

    ASSERT_FALSE(manager->HasSkillsToOffer());
    EXPECT_NO_THROW(LevelUp());
    RunFor(PanelOpens);
    EXPECT_EQ(WorldState(), GameStateType::Play) << "nothing to choose, so nothing to wait for";
    EXPECT_FALSE(Managers::GameManager::Instance()->IsWaitingForSkillPick());
    EXPECT_EQ(Panel().Alpha, 0.0f);
    EXPECT_EQ(experience->CurrentLevel(), 6);
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

// Bad data is refused when the scene loads; should a pick still fail, the tap must not take the
// frame down with it: the failure is logged, the skill keeps its level and the fight resumes.
TEST_F(SkillPanel, APickThatFailsIsLoggedAndTheFightStillResumes) {
    const Scenes::AssetRef<Skills::AbstractSkillData> buff("SkillData/Magnet/Magnet"), damage("SkillData/FireArrow/FireArrow");
    for (Scenes::SceneObject* object : scenes.FindObject("SkillManager")->ChildObjects())
        for (const auto& component : object->Components())
            if (auto* skill = dynamic_cast<Controllers::DamageSkillControllerBase*>(component.get())) skill->skillTypeData = buff;
            else if (auto* boost = dynamic_cast<Controllers::BuffSkillControllerBase*>(component.get())) boost->skillTypeData = damage;
    LevelUp();
    RunFor(PanelOpens);
    Abstracts::Controllers::ISkillController* skill = SkillIn(1);
    EXPECT_NO_THROW(Tap(1));
    EXPECT_EQ(skill->GetLevel(), 0);
    EXPECT_EQ(picks.Picks, 1);
    EXPECT_EQ(WorldState(), GameStateType::Play);
    const std::vector<std::string> complaints = Complaints();
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_NE(complaints.front().find("could not be applied"), std::string::npos) << complaints.front();
}

// Pausing and resuming from the pause panel while the skill panel waits must not set the world
// going: the pick does.
TEST_F(SkillPanel, PauseAndResumeOverAnOpenSkillPanelLeaveTheWorldHaltedUntilThePick) {
    Managers::GameManager* game = Managers::GameManager::Instance();
    ASSERT_NE(game, nullptr);
    LevelUp();
    RunFor(PanelOpens);
    game->StopGame();
    RunFor(Frame);
    game->PlayGame();
    RunFor(0.5f);
    EXPECT_EQ(WorldState(), GameStateType::Pause);
    EXPECT_EQ(game->GameState(), GameStateType::Pause);
    EXPECT_TRUE(game->IsWaitingForSkillPick());

    Tap(1);
    EXPECT_EQ(WorldState(), GameStateType::Play);
    EXPECT_EQ(game->GameState(), GameStateType::Play);
    game->StopGame();
    RunFor(Frame);
    EXPECT_EQ(WorldState(), GameStateType::Pause);
    game->PlayGame();
    RunFor(Frame);
    EXPECT_EQ(WorldState(), GameStateType::Play) << "with no pick pending the pause panel resumes as before";
}

}  // namespace
