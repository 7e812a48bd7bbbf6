// One entry of the damage effect factory: the pool whose objects show a limb type's hits.
#pragma once

#include "engine/scene/AssetRef.h"
#include "game/core/pools/Pool.h"
#include "game/enums/LimbType.h"

namespace Velmora::Particles {

struct PlayerDamageParticleItem {
    Enums::LimbType ParticleType = Enums::LimbType::NONE;
    Scenes::AssetRef<Tovu::PoolSystem::Pool> ParticlePool;
};

}  // namespace Velmora::Particles
