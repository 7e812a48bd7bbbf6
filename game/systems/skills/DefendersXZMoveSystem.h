// DefendersXZMoveSystem: puts the defender's guards on the ring the scene side turns around the
// player. The scene hands over the ring's anchor positions every frame; at the next update the
// k-th guard takes the x and z of the k-th anchor and keeps its height. Guards beyond the anchors
// keep their place; anchors beyond the guards go unused.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"

namespace Velmora::Systems {

class DefendersXZMoveSystem final : public Ecs::SystemBase {
public:
    using UpdateBefore = Ecs::Types<Ecs::TransformSystemGroup>;

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

    // Copies the positions for the next update, so the caller may refill or free its array at once.
    void SetData(std::span<const float3> positions);
    // Drops positions not yet applied (see SkillHandOvers.h).
    void ClearData() {
        _positions.clear();
        _isChanged = false;
    }

private:
    std::vector<float3> _positions;
    bool _isChanged = false;
    Ecs::EntityQuery _guardQuery;
};

}  // namespace Velmora::Systems
