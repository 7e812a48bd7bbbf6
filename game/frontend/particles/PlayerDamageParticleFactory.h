// The factory asset of the damage effects (hits with their numbers, muzzle flashes), keyed by limb type.
#pragma once

#include <vector>

#include "game/frontend/particles/PlayerDamageParticleItem.h"
#include "game/frontend/particles/ParticleFactoryBase.h"

namespace Velmora::Particles {

class PlayerDamageParticleFactory final : public ParticleFactoryBase {
public:
    std::vector<PlayerDamageParticleItem> _particles;

    void Initialize() override { InitializePools(_particles); }
    Scenes::Task<IParticleObject*> CreateParticleSystem(int32_t type, float3, quaternion, bool) override {
        return CreateFrom(PoolOf(_particles, type), type);
    }
    void Destructor() override { DestroyPools(_particles); }
};

}  // namespace Velmora::Particles
