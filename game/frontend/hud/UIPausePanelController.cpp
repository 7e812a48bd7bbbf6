/*
 * Runs the pause panel from three buttons. The start builds one hidden entry per skill and keeps
 * handles to them; pausing reveals the entries whose skill is active, and resuming hides them
 * again. Exit sets a flag that the button handlers test first, then hands the scene load to a
 * delayed task.
 */
#include "game/frontend/hud/UIPausePanelController.h"

#include "engine/ecs/World.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TaskWait.h"
#include "game/frontend/hud/SkillListEntry.h"
#include "game/frontend/managers/GameManager.h"
#include "game/frontend/sound/SoundManager.h"
#include "game/systems/state/DestroyPlayerSystem.h"

namespace Velmora::Hud {

namespace {

using ClickHandler = Core::Event<>::Handler;
using Abstracts::Controllers::ISkillController;

// Without a sound manager the click is silent and the button's work goes on.
void PlayClick() {
    if (Sounds::SoundManager* sound = Sounds::SoundManager::Instance()) sound->Play(Enums::SoundType::UIClickButton);
}

void Show(const Scenes::Handle<Scenes::SceneObject>& object, bool shown) {
    if (Scenes::SceneObject* found = object.Get()) found->SetActive(shown);
}

void ShowButton(const Scenes::Handle<Ui::Button>& button, bool shown) {
    if (Ui::Button* found = button.Get()) found->Owner().SetActive(shown);
}

// The method is a template argument, so adding and removing build the delegate from the same
// method and listener; OnEnable and OnDisable must therefore name the same pairs.
template <void (UIPausePanelController::*Handler)()>
void Listen(const Scenes::Handle<Ui::Button>& button, UIPausePanelController* listener, bool listening) {
    Ui::Button* found = button.Get();
    if (!found) return;
    const ClickHandler handler = ClickHandler::From<Handler>(listener);
    if (listening) found->OnClick.Add(handler);
    else found->OnClick.Remove(handler);
}

// The name at the skill's present level: a skill at level 2 gives the name of canvas entry 1.
std::string CanvasName(const ISkillController& skill) { return skill.GetCanvasData(skill.GetLevel() - 1).Name; }

}  // namespace

void UIPausePanelController::OnEnable() {
    Listen<&UIPausePanelController::HandleOnResume>(resumeButton, this, true);
    Listen<&UIPausePanelController::HandleOnExit>(exitButton, this, true);
    Listen<&UIPausePanelController::HandleOnPause>(pauseButton, this, true);
}

void UIPausePanelController::OnDisable() {
    Listen<&UIPausePanelController::HandleOnResume>(resumeButton, this, false);
    Listen<&UIPausePanelController::HandleOnExit>(exitButton, this, false);
    Listen<&UIPausePanelController::HandleOnPause>(pauseButton, this, false);
}

void UIPausePanelController::OnStart() { BuildSkillList(); }

// Without a list nothing is touched. Without a skill manager or template the list is still
// emptied, _allSkills stays empty, and pausing shows the panel with no entries.
void UIPausePanelController::BuildSkillList() {
    Scenes::SceneObject* list = skillParent.Get();
    if (!list) return;
    // Clears what the scene file left under the list, so that it ends up holding only the copies
    // made below.
    for (Scenes::SceneObject* child : list->ChildObjects()) Runtime().Destroy(*child);
    const Skills::SkillManager* skills = skillManager.Get();
    const UISkillObjectController* entryTemplate = skillObject.Get();
    if (!skills || !entryTemplate) return;
    for (ISkillController* skill : skills->GetAllSkills())
        _allSkills.emplace_back(&AddSkillListEntry(*entryTemplate, *list, *skill, false));
}

void UIPausePanelController::HandleOnPause() {
    if (_exiting) return;
    PlayClick();
    Show(pausePanel, true);
    ShowButton(pauseButton, false);
    if (Managers::GameManager* game = Managers::GameManager::Instance()) game->StopGame();
    ShowTakenSkills();
}

// Matches active skills to entries by canvas name, not by pointer. Both names are computed at the
// moment of pausing, so a name that changes with the level still matches when both sides are the
// same skill. Entries with no active match stay hidden.
void UIPausePanelController::ShowTakenSkills() {
    const Skills::SkillManager* skills = skillManager.Get();
    if (!skills) return;
    for (ISkillController* active : skills->GetActiveSkills()) {
        const std::string name = CanvasName(*active);
        for (const Scenes::Handle<UISkillObjectController>& handle : _allSkills) {
            UISkillObjectController* entry = handle.Get();
            // Skips a handle whose entry is gone and an entry without a skill before its name is
            // asked for.
            if (!entry || !entry->Skill || CanvasName(*entry->Skill) != name) continue;
            entry->Owner().SetActive(true);
            // The level text comes from the active skill, while the icon comes from the entry's
            // own skill at its own level.
            entry->SetLevel(std::to_string(active->GetLevel()), entry->Skill->GetCanvasData(entry->Skill->GetLevel() - 1).Icon);
        }
    }
}

void UIPausePanelController::HideSkills() {
    for (const Scenes::Handle<UISkillObjectController>& handle : _allSkills)
        if (UISkillObjectController* entry = handle.Get()) entry->Owner().SetActive(false);
}

// Undoes HandleOnPause step by step; hiding the entries here lets the next pause start from a
// hidden list and show only what is active then.
void UIPausePanelController::HandleOnResume() {
    if (_exiting) return;
    PlayClick();
    Show(pausePanel, false);
    ShowButton(pauseButton, true);
    if (Managers::GameManager* game = Managers::GameManager::Instance()) game->PlayGame();
    HideSkills();
}

void UIPausePanelController::HandleOnExit() {
    // A second click would tear the next fight's player down and queue a second load.
    if (_exiting) return;
    // Set before anything else happens and not cleared anywhere in this class, so the choice to
    // exit is final for this component.
    _exiting = true;
    if (Ui::Button* button = exitButton.Get()) button->SetInteractable(false);
    PlayClick();
    if (Ecs::World* world = Ecs::World::Default())
        if (auto* removal = world->GetExistingSystem<Systems::DestroyPlayerSystem>()) removal->SetData();
    // The pause stopped the game, so it is set playing again before the delayed load begins.
    if (Managers::GameManager* game = Managers::GameManager::Instance()) game->PlayGame();
    StartTask(LoadExitScene());
}

Scenes::Task<> UIPausePanelController::LoadExitScene() {
    co_await Scenes::Delay(ExitDelay);
    Runtime().LoadSceneAsync(ExitSceneName);
}

}  // namespace Velmora::Hud
