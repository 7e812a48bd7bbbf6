// UpdateCurrencyEvent: the gold total changed; Amount is the new total. A reference event: raised
// as std::shared_ptr, one object for every handler.
#pragma once

#include <cstdint>

#include "game/core/IEvent.h"

namespace Velmora::EventBuses {

class UpdateCurrencyEvent : public Abstracts::EventBuses::IReferenceEvent {
public:
    explicit UpdateCurrencyEvent(int32_t amount) : Amount(amount) {}

    int32_t Amount = 0;
};

}  // namespace Velmora::EventBuses
