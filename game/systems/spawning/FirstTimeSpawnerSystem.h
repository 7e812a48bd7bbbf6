// Once per world, copies the designer's list of templates (the single FirstTimeSpawnBuffer) to
// 100 units below the origin, then switches itself off for good. Until the list exists it looks
// again every frame. What becomes of the copies is up to their own components.
#pragma once

#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/systems/state/AllSkillFirstTimeCloseSystem.h"

namespace Velmora::Systems {

struct FirstTimeSpawnerSystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::InitializationSystemGroup;
    // Pinned ahead of the start-up sorting so that the copies are put into play (or closed, for
    // skills) in the frame they are made rather than the next.
    using UpdateBefore = Ecs::Types<AllSkillFirstTimeCloseSystem>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery SpawnListQuery;
};

}  // namespace Velmora::Systems
