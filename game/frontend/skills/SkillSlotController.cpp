/*
 * Shows one skill on the panel and applies it when its button is clicked. SetContent and
 * ClearContent change the widgets and _skillController together, so a click acts on the skill that
 * is displayed. Widgets are resolved through their handles at each use and skipped when absent.
 * The click listener lasts from OnCreate to OnDestroy, regardless of enabling.
 */
#include "game/frontend/skills/SkillSlotController.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/frontend/sound/SoundManager.h"

namespace Velmora::Skills {

namespace {

using ClickHandler = Core::Event<>::Handler;

void Show(const Scenes::Handle<Ui::Text>& text, const std::string& content) {
    if (Ui::Text* shown = text.Get()) shown->SetText(content);
}

}  // namespace

// Adds one because a pick raises the skill: a skill at level 2 is labelled "Level 3".
std::string SkillSlotController::LevelLabel(int32_t currentLevel) { return fmt::format("Level {}", currentLevel + 1); }

void SkillSlotController::OnCreate() {
    if (_button.IsEmpty()) _button = Owner().GetComponent<Ui::Button>();
    if (Ui::Button* button = _button.Get()) {
        button->OnClick.Add(ClickHandler::From<&SkillSlotController::HandleOnClick>(this));
        _listened = button;
    }
}

void SkillSlotController::OnDestroy() {
    if (Ui::Button* button = _listened.Get()) button->OnClick.Remove(ClickHandler::From<&SkillSlotController::HandleOnClick>(this));
}

// _testTitle holds what SetContent stored last, so an offer that arrived before the start keeps
// its title; otherwise the title is blanked.
void SkillSlotController::OnStart() { Show(_titleText, _testTitle); }

void SkillSlotController::SetContent(Abstracts::Controllers::ISkillController* skillController) {
    if (!skillController) {
        ClearContent();
        return;
    }
    _skillController = skillController;
    // Read once for both uses, so the canvas entry and the label speak of the same level.
    const int32_t level = skillController->GetLevel();
    const SkillCanvasData canvas = skillController->GetCanvasData(level);
    if (Ui::Image* image = _slotImage.Get()) {
        image->Sprite = canvas.Icon;
        image->SetEnabled(true);
    }
    Show(_titleText, canvas.Name);
    Show(_descriptionText, canvas.Description);
    Show(_levelText, LevelLabel(level));
    Show(_messageText, "");
    // Kept for the click: HandleOnClick shows _testMessage, and ApplySkill names _testTitle in its
    // error log.
    _testTitle = canvas.Name;
    _testMessage = canvas.Description;
    // Lifts the lock that a click, SkillSlotManager or ClearContent put on the button.
    if (Ui::Button* button = _button.Get()) button->SetInteractable(true);
}

void SkillSlotController::ClearContent() {
    // With the pointer dropped, ApplySkill returns at once should a click still come through.
    _skillController = nullptr;
    if (Ui::Image* image = _slotImage.Get()) image->SetEnabled(false);
    Show(_titleText, "");
    Show(_descriptionText, "");
    Show(_levelText, "");
    Show(_messageText, "");
    _testTitle.clear();
    _testMessage.clear();
    if (Ui::Button* button = _button.Get()) button->SetInteractable(false);
}

void SkillSlotController::HandleOnClick() {
    if (Sounds::SoundManager* sound = Sounds::SoundManager::Instance()) sound->Play(Enums::SoundType::GameSkillSelect);
    // Listeners are told before the skill is applied, so they find it at its old level. A listener
    // that changed this slot's content here would also change which skill the next line applies.
    OnSkillSelected.Invoke(*this);
    ApplySkill();
    Show(_messageText, _testMessage);
    if (Ui::Button* button = _button.Get()) button->SetInteractable(false);
}

void SkillSlotController::ApplySkill() {
    if (!_skillController) return;
    // A tap is no place for an exception to end the frame: bad data is the designer's to hear of.
    try {
        _skillController->ApplyEffect();
    } catch (const std::exception& error) {
        // The level is read back after the failure rather than remembered from before it.
        Log::Error("skill slot '{}': '{}' could not be applied: {}; it stays at level {}", Owner().Name(), _testTitle, error.what(),
                   _skillController->GetLevel());
    }
}

}  // namespace Velmora::Skills
