// A scene-side receiver that turns one kind of particle event into a visual effect.
#pragma once

#include "game/core/IEvent.h"

namespace Velmora::Particles {

template <Abstracts::EventBuses::EventType T>
class IParticleSystemManager {
public:
    virtual ~IParticleSystemManager() = default;

    // Returns at once; the effect shows when the factory delivers an object.
    virtual void TriggerParticle(Abstracts::EventBuses::EventArg<T> event) = 0;
};

}  // namespace Velmora::Particles
