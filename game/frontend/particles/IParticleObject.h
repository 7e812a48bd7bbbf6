// An effect object as the particle managers see it: prepared when a factory hands it out, then
// played at a target with a level (the damage for damage effects) and extra values.
#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Velmora::Scenes {
class SceneObject;
}

namespace Velmora::Particles {

class IParticleObject {
public:
    using Params = std::vector<std::any>;

    virtual ~IParticleObject() = default;

    virtual void Initialize() = 0;
    virtual void Play(const float3& targetPosition, int32_t level, const Params& parameters) = 0;
    virtual Scenes::SceneObject* GetSceneObject() = 0;
};

}  // namespace Velmora::Particles
