/*
 * Matches guards to anchors purely by the order in which the query visits them, and applies each
 * set of positions once.
 */
#include "game/systems/skills/DefendersXZMoveSystem.h"

#include <cstddef>

#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/SkillComponents.h"

namespace Velmora::Systems {

using namespace Components;

void DefendersXZMoveSystem::OnCreate(Ecs::SystemState& state) {
    _guardQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<DefenderTag, Ecs::LocalTransform>());
    state.RequireForUpdate<DefenderTag>();
}

void DefendersXZMoveSystem::SetData(std::span<const float3> positions) {
    _positions.assign(positions.begin(), positions.end());
    _isChanged = true;
}

void DefendersXZMoveSystem::OnUpdate(Ecs::SystemState&) {
    if (!_isChanged) return;
    size_t next = 0;
    _guardQuery.ForEach([this, &next](Ecs::LocalTransform& transform) {
        // With 3 guards and 2 anchors, the third guard returns here and keeps its x and z.
        if (next >= _positions.size()) return;
        transform.Position.x = _positions[next].x;
        transform.Position.z = _positions[next].z;
        ++next;
    });
    // Without a new hand-over the next update leaves the guards where they are.
    _isChanged = false;
}

}  // namespace Velmora::Systems
