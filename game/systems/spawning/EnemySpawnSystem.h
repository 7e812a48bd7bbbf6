// EnemySpawnSystem: brings enemies into the fight. Every frame in play it runs EnemySpawnJob over
// the enemy spawners on the main thread, centred on the TargetTag entity, and plays the copies
// back before it returns, so the rest of the frame sees the new enemies. It stays idle while no
// target exists; paused spawners (PauseStateTag on) are not visited and their timers hold.
//
// A spawner whose enemy list is empty has nothing to copy: it is skipped, and reported once in the
// log rather than every frame.
#pragma once

#include <unordered_set>
#include <vector>

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"

namespace Velmora::Systems {

class EnemySpawnSystem final : public Ecs::SystemBase {
public:
    // A copy made after the transform group would keep its template's world matrix for a frame.
    using UpdateBefore = Ecs::Types<Ecs::TransformSystemGroup>;

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

private:
    Ecs::EntityQuery _targetQuery;
    Ecs::EntityQuery _spawnerQuery;
    std::vector<Ecs::Entity> _emptyLists;
    std::unordered_set<Ecs::Entity> _reportedEmpty;
};

}  // namespace Velmora::Systems
