// One entry of the skill effect factory: the pool whose objects show a skill or death effect.
#pragma once

#include "engine/scene/AssetRef.h"
#include "game/core/pools/Pool.h"
#include "game/enums/SkillParticleType.h"

namespace Velmora::Particles {

struct SkillParticleItem {
    Enums::SkillParticleType ParticleType = Enums::SkillParticleType::Thunder;
    Scenes::AssetRef<Tovu::PoolSystem::Pool> ParticlePool;
};

}  // namespace Velmora::Particles
