/*
 * Turns queued limb descriptions into entities, one batch per update. SetDataModel turns away ids
 * handled by an earlier update and queues the rest; OnUpdate walks the queue against the limb
 * spawners and records a copy with its components for each match, then adds the ids to the
 * remembered list and empties the queue. Playback comes last, so no entity is created while the
 * spawner query is being iterated.
 */
#include "game/systems/spawning/AttackerLimbSpawnSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/LimbComponents.h"

namespace Velmora::Systems {

using namespace Components;

void AttackerLimbSpawnSystem::OnCreate(Ecs::SystemState& state) {
    _spawnerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<AttackLimbSpawnerTag, AttackLimbSpawnBuffer>());
}

void AttackerLimbSpawnSystem::SetDataModel(AttackerLimbDataModel model) {
    if (std::find(_oldDataIds.begin(), _oldDataIds.end(), model.Id) != _oldDataIds.end()) return;
    _newModels.push_back(std::move(model));
    _isUpdated = true;
}

// The cast wraps negative ids, so -1 becomes 4294967295, and the same id gives the same generator
// each time.
RandomGenerator AttackerLimbSpawnSystem::SeedFromId(int32_t id) {
    const RandomGenerator seeded = RandomGenerator::FromSeed(uint32_t(id));
    return seeded.State != 0 ? seeded : RandomGenerator{FallbackState};
}

void AttackerLimbSpawnSystem::OnUpdate(Ecs::SystemState& state) {
    if (!_isUpdated) return;
    Ecs::EntityCommandBuffer ecb;

    for (const AttackerLimbDataModel& model : _newModels) {
        _spawnerQuery.ForEach([&](Ecs::Entity spawner, Ecs::DynamicBuffer<AttackLimbSpawnBuffer> kinds) {
            // With three kinds, indices 0 to 2 pass. The return leaves only this spawner's
            // callback, so the next spawner, whose list may be longer, is still tried.
            if (model.TypeIndex < 0 || model.TypeIndex >= kinds.Length()) {
                Log::Warn("Attacker limb {} asks for limb kind {}, but limb spawner {} holds {}; it gets no entity",
                          model.Id, model.TypeIndex, spawner.ToString(), kinds.Length());
                return;
            }
            const Ecs::Entity limb = ecb.Instantiate(kinds[model.TypeIndex].Entity);

            Ecs::LocalTransform transform;
            transform.Position = model.Position;
            transform.Rotation = model.Rotation;
            ecb.SetComponent(limb, transform);
            LimbIdData id;
            id.UniqueId = model.Id;
            ecb.SetComponent(limb, id);
            DamageData damage;
            damage.MinDamage = model.Damage;
            damage.MaxDamage = model.Damage;
            ecb.SetComponent(limb, damage);
            DamageTimeData timer;
            // All three times are equal, so the attack interval has no spread.
            timer.RandomAttackTime = model.AttackTime;
            timer.MaxTime = model.AttackTime;
            timer.MinTime = model.AttackTime;
            ecb.SetComponent(limb, timer);
            ecb.SetComponent(limb, RandomData{{}, SeedFromId(model.Id)});
            AttackerLimbReferenceData reference;
            reference.Reference = model.Reference;
            ecb.AddComponentObject(limb, reference);
            ecb.SetComponentEnabled<DestroyTag>(limb, false);
        });
    }

    // Must run before the queue is cleared, since the ids are read from it.
    for (const AttackerLimbDataModel& model : _newModels) _oldDataIds.push_back(model.Id);
    _newModels.clear();
    _isUpdated = false;
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
