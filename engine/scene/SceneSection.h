// Names the scene an entity was baked from. Instances of baked templates inherit it, so unloading
// a scene can remove everything that came from it.
#pragma once

#include <cstdint>

#include "engine/ecs/ComponentKinds.h"

namespace Velmora::Scenes {

struct SceneSection : Ecs::IComponentData, Ecs::IKeptWithRemains {
    uint32_t SceneId = 0;
};

}  // namespace Velmora::Scenes
