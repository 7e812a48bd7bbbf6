// AttackerLimbDataModel: what a scene-side attacker limb hands to AttackerLimbSpawnSystem so that
// it gets its entity: its id (shared with the entity from then on), its damage and attack interval,
// its world pose when created, which limb kind of the limb spawner's list it is, and itself.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Handle.h"
#include "game/frontend/IAttackLimbController.h"

namespace Velmora::Systems {

struct AttackerLimbDataModel {
    int32_t Id = 0;
    int32_t Damage = 0;
    float AttackTime = 0.0f;  // seconds between attacks
    float3 Position{0.0f};
    quaternion Rotation = Math::Identity();
    int32_t TypeIndex = 0;  // position in the limb spawner's AttackLimbSpawnBuffer
    Scenes::Handle<Abstracts::Controllers::IAttackLimbController> Reference;
};

}  // namespace Velmora::Systems
