/*
 * Reads and writes the gold total through a data controller of its own and announces each write on
 * the event bus.
 */
#include "game/lobby/currency/CurrencyController.h"

#include <algorithm>
#include <limits>

#include "game/core/EventBus.h"
#include "game/events/UpdateCurrencyEvent.h"
#include "game/persistence/DataController.h"

namespace Velmora::Controllers {

CurrencyController::CurrencyController() : _dataController(std::make_unique<Data::DataController>()) {}

int32_t CurrencyController::Get() { return _dataController->GetData<int32_t>(MainCurrencyKey); }

void CurrencyController::Set(int32_t value) {
    _dataController->SetData(MainCurrencyKey, value);
    // Raised after the write, so a listener that calls Get already reads the new total.
    EventBuses::EventBus<EventBuses::UpdateCurrencyEvent>::Raise(std::make_shared<EventBuses::UpdateCurrencyEvent>(value));
}

void CurrencyController::Increase(int32_t value) {
    // Summed in 64 bits: 2147483600 + 100 gives 2147483700, which is then held at 2147483647.
    const int64_t sum = int64_t(Get()) + int64_t(value);
    Set(int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}

}  // namespace Velmora::Controllers
