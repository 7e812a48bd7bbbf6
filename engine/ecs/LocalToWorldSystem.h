// Derives every LocalToWorld from the LocalTransform chain: roots (no Parent) in parallel, then
// children in order of depth, each from its parent's freshly computed LocalToWorld, so chains of
// any depth are right within the frame. A child whose parent is gone or has no LocalToWorld is
// placed as if it were a root.
#pragma once

#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"

namespace Velmora::Ecs {

struct LocalToWorldSystem : ISystem {
    using UpdateInGroup = TransformSystemGroup;

    void OnUpdate(SystemState& state);
};

}  // namespace Velmora::Ecs
