// The player's entity: its marker, its collect reach and the cleanup tag its remains carry after
// death. The rest of the player (health, target, state tags) comes from the shared authorings.
#pragma once

#include "engine/ecs/ComponentKinds.h"

namespace Velmora::Components {

struct PlayerTag : Ecs::IComponentData {};

// A collectable starts flying to the player once its squared distance is at most CollectibleRange,
// so the value acts as a squared reach; the magnet skill replaces it.
struct PlayerCollectibleComponent : Ecs::IComponentData {
    float CollectibleRange = 0.0f;
};

// Marks the player's remains after its death.
struct PlayerCleanupTag : Ecs::ICleanupComponentData {};

}  // namespace Velmora::Components
