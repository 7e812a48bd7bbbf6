// AttackerLimbSpawnSystem: gives every scene-side attacker limb its entity. A limb hands over its
// description once (SetDataModel, main thread); at the next update every waiting description is
// copied from the limb spawner's template of its kind, once per limb spawner, with the limb's id,
// damage, attack timer, pose, a generator seeded from the id and a handle back to the limb. The
// copies are played back before the update returns.
//
// An id spawns at most once in the world's life: ids are remembered as soon as their descriptions
// are handled, even when no limb spawner existed to copy from or the kind was out of the list.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/components/RandomGenerator.h"
#include "game/systems/spawning/AttackerLimbDataModel.h"
#include "game/systems/spawning/LimbPositionReadDataSystem.h"

namespace Velmora::Systems {

class AttackerLimbSpawnSystem final : public Ecs::SystemBase {
public:
    // A limb copied after the pose hand-over or the transform group would stand at its creation
    // pose, with a stale world matrix, until the next frame.
    using UpdateBefore = Ecs::Types<LimbPositionReadDataSystem, Ecs::TransformSystemGroup>;

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

    // Queues the description unless its id has already been spawned.
    void SetDataModel(AttackerLimbDataModel model);

    // The limb's generator, from the same hash as baked generators. The one id that hashes to the
    // stuck all-zero state (-1) gets FallbackState instead.
    static Components::RandomGenerator SeedFromId(int32_t id);
    static constexpr uint32_t FallbackState = 0x9E3779B9u;

private:
    std::vector<AttackerLimbDataModel> _newModels;
    std::vector<int32_t> _oldDataIds;
    bool _isUpdated = false;
    Ecs::EntityQuery _spawnerQuery;
};

}  // namespace Velmora::Systems
