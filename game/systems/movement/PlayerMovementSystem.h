// PlayerMovementSystem: mirrors the player's scene-side body onto the player entity. The body is
// moved by the scene side; its controller hands the world position over with SetData after each
// physics step, and every update writes the last one into the entity's position and into
// AfterDyingCleanupData.LastPosition, so that the player's remains know where it fell. Before the
// first report that position is the origin. Runs during a pause too: whether the body moves is the
// scene side's decision. Idle while no player entity exists; the player is matched only once it
// carries AfterDyingCleanupData (given at its first frame).
//
// Everything that reads the player's or the target's position this frame comes after it: the
// enemy spawn and movement, the collectable flight, and (past the transform group) the state
// changers and pick-ups.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/systems/movement/EnemyMoveSystem.h"
#include "game/systems/movement/MoverCollectableMovementSystem.h"
#include "game/systems/spawning/EnemySpawnSystem.h"

namespace Velmora::Systems {

class PlayerMovementSystem final : public Ecs::SystemBase {
public:
    using UpdateBefore =
        Ecs::Types<EnemySpawnSystem, EnemyMoveSystem, MoverCollectableMovementSystem, Ecs::TransformSystemGroup>;

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

    // Keeps the position for the next update; main thread.
    void SetData(float3 position) { _position = position; }

private:
    float3 _position{0.0f};
    Ecs::EntityQuery _playerQuery;
};

}  // namespace Velmora::Systems
