// AttackerLimbMoveSystem: places each attacker limb entity at the pose its scene-side limb
// reported. The poses wait in the single LimbPositionBuffer; every update takes them all, clears
// the buffer and copies position and rotation (never scale) onto the limb entity of the same id.
// When an id appears twice the first pose wins; poses of ids without an entity are dropped, and a
// limb without a pose this frame keeps the one it has. Runs during a pause too, since the limbs
// follow the player's body whatever the game state.
//
// It comes after the pose reader and before the transform group, so a pose reported this frame is
// in this frame's world matrices. Idle while no pose buffer exists.
#pragma once

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/systems/spawning/LimbPositionReadDataSystem.h"

namespace Velmora::Systems {

struct AttackerLimbMoveSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<LimbPositionReadDataSystem>;
    using UpdateBefore = Ecs::Types<Ecs::TransformSystemGroup>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery LimbQuery;
    Ecs::EntityQuery HolderQuery;
};

}  // namespace Velmora::Systems
