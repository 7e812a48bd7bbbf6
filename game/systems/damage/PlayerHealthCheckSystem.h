// Keeps a player with health left from being destroyed: the player is baked, like every damageable
// entity, with DestroyTag on, and only its health decides whether it goes. Runs before the player
// removal, so a request to leave the fight still removes a healthy player.
#pragma once

#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/state/DestroyPlayerSystem.h"

namespace Velmora::Systems {

struct PlayerHealthCheckSystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::PresentationSystemGroup;
    using UpdateBefore = Ecs::Types<DestroyPlayerSystem, DestroySystem>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery PlayerQuery;
};

}  // namespace Velmora::Systems
