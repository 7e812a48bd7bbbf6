// The factory asset of the skill, death and level-up effects, keyed by skill particle type.
#pragma once

#include <vector>

#include "game/frontend/particles/SkillParticleItem.h"
#include "game/frontend/particles/ParticleFactoryBase.h"

namespace Velmora::Particles {

class SkillParticleFactory final : public ParticleFactoryBase {
public:
    std::vector<SkillParticleItem> _particles;

    void Initialize() override { InitializePools(_particles); }
    Scenes::Task<IParticleObject*> CreateParticleSystem(int32_t type, float3, quaternion, bool) override {
        return CreateFrom(PoolOf(_particles, type), type);
    }
    void Destructor() override { DestroyPools(_particles); }
};

}  // namespace Velmora::Particles
