// Hands out pooled effect objects by effect type number.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Task.h"
#include "game/frontend/particles/IParticleObject.h"

namespace Velmora::Particles {

class IParticleFactory {
public:
    virtual ~IParticleFactory() = default;

    // Makes the pools of every entry.
    virtual void Initialize() = 0;
    // An object of the type's pool, initialised; fails with NullReferenceException
    // "<type> type particle could not be created" when the type has no entry or its pool gives
    // nothing. The placement arguments are not used: the object's movement places it.
    virtual Scenes::Task<IParticleObject*> CreateParticleSystem(int32_t type, float3 spawnPosition, quaternion spawnRotation,
                                                               bool hasTarget) = 0;
    // Ends the requests still pending and destroys the pools, handed-out objects included.
    virtual void Destructor() = 0;
};

}  // namespace Velmora::Particles
