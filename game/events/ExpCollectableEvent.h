// ExpCollectableEvent: an experience pick-up was collected.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "game/core/IEvent.h"
#include "game/enums/SoundType.h"

namespace Velmora::EventBuses {

struct ExpCollectableEvent : Abstracts::EventBuses::IEvent {
    float3 LastPosition{};
    int32_t XpValue = 0;
    Enums::SoundType CollectableType = Enums::SoundType::None;  // the sound to play for this pick-up
};

}  // namespace Velmora::EventBuses
