// CurveProjectileMoveSystem: flies every curve projectile on its arc, a quadratic Bezier from
// SpawnPosition to TargetPosition whose control point is raised Height above their midpoint.
// MoveSpeed here is progress per second, not distance: CurrentPercent grows by it and is the
// curve parameter, so every shot takes the same time whatever its length. The step that brings the
// parameter to 0.8 puts the projectile on the target at once, marks it completed and keeps the arc
// point it jumped from as its LastPosition, where its landing damage goes; later steps hold it on
// the target. Runs during a pause too: shots in the air finish their flight.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/Types.h"
#include "game/components/CombatComponents.h"
#include "game/components/ProjectileComponents.h"

namespace Velmora::Systems {

struct CurveProjectileMoveJob {
    // The arc is left for the target from this parameter on.
    static constexpr float CompletePercent = 0.8f;

    float DeltaTime = 0.0f;

    void operator()(const Components::MoveData& move, Ecs::LocalTransform& transform,
                    Components::CurveProjectileMoveData& curve, Components::AfterDyingCleanupData& cleanup) const;

    // Sum of Bernstein(t, 2, i) * points[i] over the start, control and end points.
    static float3 BernsteinPositionCalculator(float t, const float3& start, const float3& control, const float3& end);
    // The control point: the midpoint of start and end, raised along +Y by `height`. `distance` is
    // the straight-line distance from start to end.
    static float3 GetMidPoint(const float3& start, const float3& end, float distance, float height);
};

struct CurveProjectileMoveSystem : Ecs::ISystem {
    using UpdateBefore = Ecs::Types<Ecs::TransformSystemGroup>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery ProjectileQuery;
};

}  // namespace Velmora::Systems
