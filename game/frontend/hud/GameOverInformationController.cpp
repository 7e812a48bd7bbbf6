/*
 * Gathers the figures for the game-over panel while the fight runs and writes them to its texts on
 * request. The level text follows the container's changes directly, whereas gold is kept as two
 * totals, at the start and now, and only subtracted when asked for. The container is fetched at
 * creation, because enabling subscribes to it.
 */
#include "game/frontend/hud/GameOverInformationController.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventBus.h"
#include "game/frontend/hud/SharedXpContainer.h"
#include "game/frontend/hud/SkillListEntry.h"
#include "game/lobby/currency/CurrencyManager.h"

namespace Velmora::Hud {

using namespace EventBuses;

namespace {

using CurrencyHandler = EventBinding<UpdateCurrencyEvent>::WithArgsHandler;
using LevelHandler = Abstracts::DataContainers::IXpDataContainer::LevelValueChangedHandler;

// A text that is unset or already gone is skipped.
void Show(const Scenes::Handle<Ui::Text>& text, std::string content) {
    if (Ui::Text* found = text.Get()) found->SetText(std::move(content));
}

}  // namespace

void GameOverInformationController::OnCreate() { _xpDataContainer = SharedXpContainer("GameOverInformationController", *this); }

void GameOverInformationController::OnEnable() {
    _playerDyingBinding.Add(CurrencyHandler::From<&GameOverInformationController::HandleOnCurrencyUpdate>(this));
    EventBus<UpdateCurrencyEvent>::Register(_playerDyingBinding);
    if (_xpDataContainer)
        _xpDataContainer->AddOnLevelValueChanged(LevelHandler::From<&GameOverInformationController::HandleOnLevelValueChanged>(this));
}

void GameOverInformationController::OnDisable() {
    _playerDyingBinding.Remove(CurrencyHandler::From<&GameOverInformationController::HandleOnCurrencyUpdate>(this));
    EventBus<UpdateCurrencyEvent>::Deregister(_playerDyingBinding);
    // Without a container nothing was subscribed, so there is nothing to remove.
    if (_xpDataContainer)
        _xpDataContainer->RemoveOnLevelValueChanged(LevelHandler::From<&GameOverInformationController::HandleOnLevelValueChanged>(this));
}

void GameOverInformationController::OnStart() {
    // Both totals start equal, so the earned gold is 0 until a currency update arrives.
    _goldAmount = _earnedGoldAmount = Managers::CurrencyManager::CurrencyController().Get();
    Show(levelText, "1");
}

void GameOverInformationController::HandleOnCurrencyUpdate(std::shared_ptr<UpdateCurrencyEvent> updateCurrencyEvent) {
    // A null event leaves the last known total in place.
    if (updateCurrencyEvent) _earnedGoldAmount = updateCurrencyEvent->Amount;
}

void GameOverInformationController::HandleOnLevelValueChanged(int32_t level) { Show(levelText, std::to_string(level)); }

// A start of 500 and a total of 620 give 120; a total of 450 gives -50, as losses are not cut to
// 0. The subtraction runs in 64 bits because two 32-bit totals can lie further apart than 32 bits
// hold: 2000000000 minus -2000000000 is 4000000000, which is held at 2147483647.
int32_t GameOverInformationController::EarnedGold() const {
    const int64_t earned = int64_t(_earnedGoldAmount) - int64_t(_goldAmount);
    return int32_t(std::clamp<int64_t>(earned, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void GameOverInformationController::SetGameOverPanelGoldAmount() { Show(goldText, std::to_string(EarnedGold())); }

// Does nothing unless the list, the skill manager and the entry template are all present. Entries
// already in the list are not removed here, so a second call adds to them.
void GameOverInformationController::SetHavingSkillOnUI() {
    Scenes::SceneObject* list = skillParent.Get();
    const Skills::SkillManager* skills = skillManager.Get();
    const UISkillObjectController* entryTemplate = skillObject.Get();
    if (!list || !skills || !entryTemplate) return;
    for (Abstracts::Controllers::ISkillController* skill : skills->GetActiveSkills()) AddSkillListEntry(*entryTemplate, *list, *skill, true);
    // Rebuilt after the last entry, so the layout is computed once for the whole list.
    if (auto* rect = list->GetComponent<Ui::RectTransform>()) Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace Velmora::Hud
