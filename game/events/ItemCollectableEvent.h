// ItemCollectableEvent: a special pick-up (bomb, heal or magnet) was collected.
#pragma once

#include "engine/core/Math.h"
#include "game/core/IEvent.h"
#include "game/enums/SoundType.h"

namespace Velmora::EventBuses {

struct ItemCollectableEvent : Abstracts::EventBuses::IEvent {
    float3 LastPosition{};
    Enums::SoundType CollectableType = Enums::SoundType::None;  // the sound to play for this pick-up
};

}  // namespace Velmora::EventBuses
