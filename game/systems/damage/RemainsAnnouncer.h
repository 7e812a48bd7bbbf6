// RemainsAnnouncer<CleanupTag>: finishes the remains of destroyed entities that carry
// AfterDyingCleanupData and CleanupTag (and no local transform): it removes both, which frees the
// remains unless another finisher still holds one of its own, and then hands each record to the
// caller to announce. Announcing comes after the playback, so a bus handler may change the world
// as it likes: no query is being iterated and the remains are already finished, so nothing is
// announced twice. The records are kept in a list reused from frame to frame.
#pragma once

#include <vector>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"

namespace Velmora::Systems {

template <class CleanupTag>
class RemainsAnnouncer {
public:
    void Build(Ecs::SystemState& state) {
        _remains = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                            .template WithAll<Components::AfterDyingCleanupData, CleanupTag>()
                                            .template WithAbsent<Ecs::LocalTransform>());
        state.RequireForUpdate(_remains);
    }

    template <class Announce>
    void Finish(Ecs::EntityManager& manager, Announce&& announce) {
        _records.clear();
        Ecs::EntityCommandBuffer ecb;
        _remains.ForEach([&](Ecs::Entity entity, const Components::AfterDyingCleanupData& record) {
            _records.push_back(record);
            ecb.RemoveComponent<Components::AfterDyingCleanupData>(entity);
            ecb.RemoveComponent<CleanupTag>(entity);
        });
        ecb.Playback(manager);
        for (const Components::AfterDyingCleanupData& record : _records) announce(record);
    }

private:
    Ecs::EntityQuery _remains;
    std::vector<Components::AfterDyingCleanupData> _records;
};

}  // namespace Velmora::Systems
