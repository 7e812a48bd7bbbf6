/*
 * Shows the gold total, read directly once at start and taken from the event after that. Both ways
 * end in ShowAmount.
 */
#include "game/lobby/currency/UICurrencyManager.h"

#include <string>

#include "engine/ui/LayoutGroup.h"
#include "game/core/EventBus.h"
#include "game/lobby/currency/CurrencyManager.h"

namespace Velmora::Managers {

using namespace EventBuses;

namespace {

using CurrencyHandler = EventBinding<UpdateCurrencyEvent>::WithArgsHandler;

}  // namespace

void UICurrencyManager::OnEnable() {
    _updateCurrencyEventBinding.Add(CurrencyHandler::From<&UICurrencyManager::OnCurrencyUpdateHandler>(this));
    // The binding is a member, so OnDisable must deregister it before this object goes away.
    EventBus<UpdateCurrencyEvent>::Register(_updateCurrencyEventBinding);
}

void UICurrencyManager::OnDisable() {
    _updateCurrencyEventBinding.Remove(CurrencyHandler::From<&UICurrencyManager::OnCurrencyUpdateHandler>(this));
    EventBus<UpdateCurrencyEvent>::Deregister(_updateCurrencyEventBinding);
}

// Events tell only of changes, so without this read the display would keep its scene text until
// the first one.
void UICurrencyManager::OnStart() { ShowAmount(CurrencyManager::CurrencyController().Get()); }

void UICurrencyManager::OnCurrencyUpdateHandler(std::shared_ptr<UpdateCurrencyEvent> updateCurrencyEvent) {
    if (updateCurrencyEvent) ShowAmount(updateCurrencyEvent->Amount);
}

void UICurrencyManager::ShowAmount(int32_t amount) {
    if (Ui::Text* text = goldText.Get()) text->SetText(std::to_string(amount));
    // Comes after the text is set, because the rebuild has to measure the new number.
    if (Ui::RectTransform* rect = rectTransform.Get()) Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace Velmora::Managers
