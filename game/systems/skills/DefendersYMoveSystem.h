// DefendersYMoveSystem: lifts every guard of the defender skill to the height its cycle asks for
// (the defender skill entity's SkillFollowData), every update.
#pragma once

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"

namespace Velmora::Systems {

struct DefendersYMoveSystem : Ecs::ISystem {
    using UpdateBefore = Ecs::Types<Ecs::TransformSystemGroup>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery SkillQuery;
    Ecs::EntityQuery GuardQuery;
};

}  // namespace Velmora::Systems
