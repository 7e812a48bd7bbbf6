// PlayerDyingEvent: the player died; carries the gold of the run and where it ended.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "game/core/IEvent.h"

namespace Velmora::EventBuses {

struct PlayerDyingEvent : Abstracts::EventBuses::IEvent {
    int32_t GoldValue = 0;  // from the player's remains
    float3 LastPosition{};  // where the player died
};

}  // namespace Velmora::EventBuses
