#include "game/systems/movement/CurveProjectileMoveSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/core/helpers/FloatExtensions.h"

namespace Velmora::Systems {

using namespace Components;
using Helpers::FloatExtensions;

void CurveProjectileMoveJob::operator()(const MoveData& move, Ecs::LocalTransform& transform,
                                        CurveProjectileMoveData& curve, AfterDyingCleanupData& cleanup) const {
    const float3 start = curve.SpawnPosition;
    const float3 end = curve.TargetPosition;
    curve.CurrentPercent += DeltaTime * move.MoveSpeed;
    const float t = curve.CurrentPercent;
    const float distance = glm::length(end - start);

    float3 position;
    if (t <= 0.0f) {
        position = start;
    } else if (t >= CompletePercent) {
        curve.IsMoveCompleted = true;
        cleanup.LastPosition = transform.Position;
        position = end;
    } else {
        position = BernsteinPositionCalculator(t, start, GetMidPoint(start, end, distance, curve.Height), end);
    }
    transform.Position = position;
}

float3 CurveProjectileMoveJob::BernsteinPositionCalculator(float t, const float3& start, const float3& control,
                                                           const float3& end) {
    constexpr int Degree = 2;
    const float3 points[] = {start, control, end};
    float3 position(0.0f);
    for (int i = 0; i <= Degree; ++i) position += FloatExtensions::Bernstein(t, Degree, i) * points[i];
    return position;
}

float3 CurveProjectileMoveJob::GetMidPoint(const float3& start, const float3& end, float distance, float height) {
    // The raise maps the distance onto itself, so any real shot is raised by the full height. A shot
    // at its own spawn point has no range to map from; it is raised by the full height too, rising
    // and falling on the spot like its neighbours a hair's breadth away would.
    const float raise = distance > 0.0f ? FloatExtensions::FloatRemap(distance, 0.0f, distance, 0.0f, height) : height;
    return float3((start.x + end.x) / 2.0f, (start.y + end.y) / 2.0f + raise, (start.z + end.z) / 2.0f);
}

void CurveProjectileMoveSystem::OnCreate(Ecs::SystemState& state) {
    ProjectileQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<MoveData, CurveProjectileTag, Ecs::LocalTransform,
                                                                         CurveProjectileMoveData, AfterDyingCleanupData>());
}

void CurveProjectileMoveSystem::OnUpdate(Ecs::SystemState& state) {
    state.Dependency = ProjectileQuery.ScheduleParallel(CurveProjectileMoveJob{state.Time().DeltaTime});
    state.Dependency.Complete();
}

}  // namespace Velmora::Systems
