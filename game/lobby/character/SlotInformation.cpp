/*
 * Drives the item panel from static events: a tap on an item fills and opens it, the slot events
 * keep the count of attached limbs, and the onboarding events block opening. SetInfo remembers the
 * tapped item in a handle, and SellButtonOnClick later sells whatever that handle still finds. A
 * sale pays the gold, frees the slot, destroys the item and closes the panel, in that order.
 */
#include "game/lobby/character/SlotInformation.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/FieldError.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/LayoutGroup.h"
#include "game/frontend/LimbStatsData.h"
#include "game/frontend/hud/WarningPanelController.h"
#include "game/frontend/sound/SoundManager.h"
#include "game/lobby/currency/CurrencyManager.h"
#include "game/lobby/onboarding/OnboardingManager.h"
#include "game/lobby/slots/CharacterSlotController.h"
#include "game/lobby/slots/ItemController.h"

namespace Velmora::Lobby {

namespace {

using ClickHandler = Core::Event<>::Handler;
using SlotHandler = Core::Event<Slots::CharacterSlotController&>::Handler;
using TapHandler = Core::Event<Slots::ItemController&>::Handler;

void SetText(const Scenes::Handle<Ui::Text>& text, const std::string& value) {
    if (Ui::Text* label = text.Get()) label->SetText(value);
}

void Play(Enums::SoundType type) {
    if (Sounds::SoundManager* sound = Sounds::SoundManager::Instance()) sound->Play(type);
}

}  // namespace

std::string SellText(int32_t price) { return fmt::format("Sell <color=#FFF800> {} </color>", price); }

void SlotInformation::OnCreate() {
    MonoSingleton::OnCreate();
    // If the base class has marked this instance for destruction, its buttons stay unwired, so it
    // can never answer a click.
    if (IsDestroyRequested()) return;
    if (Ui::Button* button = sellButton.Get()) button->OnClick.Add(ClickHandler::From<&SlotInformation::SellButtonOnClick>(this));
    if (Ui::Button* button = closeButton.Get()) button->OnClick.Add(ClickHandler::From<&SlotInformation::ClosePanel>(this));
}

// These events are static, so OnDisable has to remove every handler added here. The two button
// handlers are added in OnCreate instead and are not touched by enabling or disabling.
void SlotInformation::OnEnable() {
    Slots::CharacterSlotController::DroppedItem.Add(SlotHandler::From<&SlotInformation::HandleOnDroppedItem>(this));
    Slots::CharacterSlotController::UnDroppedItem.Add(SlotHandler::From<&SlotInformation::HandleOnUnDroppedItem>(this));
    Slots::ItemController::Tapped.Add(TapHandler::From<&SlotInformation::SetInfo>(this));
    Onboarding::OnboardingManager::OnboardingStart.Add(ClickHandler::From<&SlotInformation::HandleOnboardingStart>(this));
    Onboarding::OnboardingManager::OnboardingFinish.Add(ClickHandler::From<&SlotInformation::HandleOnboardingFinish>(this));
}

void SlotInformation::OnDisable() {
    Slots::CharacterSlotController::DroppedItem.Remove(SlotHandler::From<&SlotInformation::HandleOnDroppedItem>(this));
    Slots::CharacterSlotController::UnDroppedItem.Remove(SlotHandler::From<&SlotInformation::HandleOnUnDroppedItem>(this));
    Slots::ItemController::Tapped.Remove(TapHandler::From<&SlotInformation::SetInfo>(this));
    Onboarding::OnboardingManager::OnboardingStart.Remove(ClickHandler::From<&SlotInformation::HandleOnboardingStart>(this));
    Onboarding::OnboardingManager::OnboardingFinish.Remove(ClickHandler::From<&SlotInformation::HandleOnboardingFinish>(this));
}

// The price depends on the limb type alone; the item's level plays no part. Without price data it
// is 0.
int32_t SlotInformation::SellPrice(const Slots::ItemController& item) const {
    return priceData ? priceData->GetPriceForSell(item.LimbType()) : 0;
}

bool SlotInformation::IsOpen() const {
    const Ui::RectTransform* panel = panelRect.Get();
    return panel && panel->Owner().ActiveSelf();
}

void SlotInformation::SetInfo(Slots::ItemController& item) {
    // Only opening is blocked: a panel already open when the onboarding starts stays open and can
    // still sell.
    if (_isOnboardingActive) return;
    _currentItemController = &item;
    Ui::RectTransform* panel = panelRect.Get();
    // Shown before the texts are set and the layout is rebuilt, so the rebuild works on an active
    // panel with its final contents.
    if (panel) panel->Owner().SetActive(true);
    SetText(priceText, SellText(SellPrice(item)));
    const DataContainers::LimbStatsData* stats = item.GetStatsData();
    // An item without stats still opens the panel and shows zeros, so it can be sold like the
    // others.
    SetText(healthText, fmt::format("+{}", stats ? stats->Health() : 0));
    SetText(damageText, fmt::format("+{}", stats ? stats->Damage() : 0));
    SetText(speedText, fmt::format("+{}", stats ? stats->MoveSpeed() : 0.0f));
    if (panel) Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    Play(Enums::SoundType::UILimbInfoPopup);
}

void SlotInformation::ClosePanel() {
    if (Ui::RectTransform* panel = panelRect.Get()) panel->Owner().SetActive(false);
}

void SlotInformation::SellButtonOnClick() {
    // Lives until the method returns, so it spans the gold and whatever the slot stores when it
    // lets the item go.
    const Prefs::PreferenceStore::Batch together(*Prefs::PreferenceStore::Current());  // one change, one commit
    Slots::ItemController* item = _currentItemController.Get();
    // An item can be marked for destruction and still be found through the handle, for instance
    // while its removal is pending. Without these tests it would be paid for although it is
    // already on its way out.
    if (!item || item->IsDestroyRequested() || item->Owner().IsDestroyRequested()) return ClosePanel();
    // A refusal comes before any change, so the gold, the slot and the item stay as they were and
    // the panel stays open.
    if (_attachedLimbCount < 2) {
        if (Hud::WarningPanelController* warning = Hud::WarningPanelController::Instance()) warning->SetMessage(LastLimbMessage);
        else Log::Info("{} (no warning panel to show it)", LastLimbMessage);
        return;
    }
    Play(Enums::SoundType::GoldCollect);
    Managers::CurrencyManager::CurrencyController().Increase(SellPrice(*item));
    // The slot lets go while the item still exists, because listeners to a take-off read it:
    // LimbStatsController subtracts the stats of the slot's current item.
    if (Slots::SlotBase* slot = item->CurrentSlotBase()) slot->UnDropped();
    Runtime().Destroy(item->Owner());
    // Forgets the sold item, so another click on the sell button finds nothing and just closes the
    // panel.
    _currentItemController = nullptr;
    ClosePanel();
}

// Covers what a sale cannot do without; the texts and the close button may be empty, since the
// code skips them.
void CheckSlotInformation(const SlotInformation& information) {
    if (information.panelRect.IsEmpty()) throw Scenes::FieldError::At("panelRect", "names no panel to show");
    if (information.sellButton.IsEmpty()) throw Scenes::FieldError::At("sellButton", "names no sell button");
    if (!information.priceData) throw Scenes::FieldError::At("priceData", "names no prices");
}

}  // namespace Velmora::Lobby
