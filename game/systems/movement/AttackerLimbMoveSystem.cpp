/*
 * Matches reported poses to limb entities by id, through a map built afresh in each update that
 * has poses. The poses are copied out of the buffer before it is cleared, and the limbs are then
 * filled from the map.
 */
#include "game/systems/movement/AttackerLimbMoveSystem.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <unordered_map>

#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/LimbComponents.h"

namespace Velmora::Systems {

using namespace Components;

namespace {

// A fight carries a handful of limbs; their frame's map fits here and costs no heap allocation.
// More limbs spill over to the heap.
constexpr size_t FrameArenaBytes = 4096;

}  // namespace

void AttackerLimbMoveSystem::OnCreate(Ecs::SystemState& state) {
    LimbQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<AttackerLimbTag, LimbIdData, Ecs::LocalTransform>());
    HolderQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<LimbPositionBuffer>());
    state.RequireForUpdate(HolderQuery);
}

void AttackerLimbMoveSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::DynamicBuffer<LimbPositionBuffer> buffer =
        state.EntityManager().GetBuffer<LimbPositionBuffer>(HolderQuery.GetSingletonEntity());
    if (buffer.IsEmpty()) return;

    // Declaration order matters here: the map is destroyed first, then the resource it allocates
    // from, then the bytes beneath both.
    alignas(std::max_align_t) std::array<std::byte, FrameArenaBytes> arena;
    std::pmr::monotonic_buffer_resource frame(arena.data(), arena.size());
    std::pmr::unordered_map<int32_t, LimbData> poses(&frame);
    // A monotonic resource does not reuse freed memory, so growing step by step would leave each
    // outgrown bucket table in the arena.
    poses.reserve(size_t(buffer.Length()));
    // try_emplace leaves an existing entry alone: ids 3, 5, 3 give two entries, with the earlier
    // pose for 3.
    for (const LimbPositionBuffer& element : buffer)
        poses.try_emplace(element.UniqueId, LimbData{element.Position, element.Rotation, element.UniqueId});
    buffer.Clear();

    const auto* map = &poses;
    LimbQuery.ForEach([map](const LimbIdData& id, Ecs::LocalTransform& transform) {
        const auto found = map->find(id.UniqueId);
        if (found == map->end()) return;
        transform.Position = found->second.Position;
        transform.Rotation = found->second.Rotation;
    });
}

}  // namespace Velmora::Systems
