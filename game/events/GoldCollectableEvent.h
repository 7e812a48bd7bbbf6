// GoldCollectableEvent: a gold pick-up was collected.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "game/core/IEvent.h"
#include "game/enums/SoundType.h"

namespace Velmora::EventBuses {

struct GoldCollectableEvent : Abstracts::EventBuses::IEvent {
    float3 LastPosition{};
    int32_t GoldValue = 0;
    Enums::SoundType CollectableType = Enums::SoundType::None;  // the sound to play for this pick-up
};

}  // namespace Velmora::EventBuses
