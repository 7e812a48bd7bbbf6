/*
 * Collects limb poses in a map through SetData and copies the whole map into the singleton buffer
 * at the next update after a report.
 */
#include "game/systems/spawning/LimbPositionReadDataSystem.h"

#include "engine/ecs/SystemState.h"

namespace Velmora::Systems {

using namespace Components;

void LimbPositionReadDataSystem::OnCreate(Ecs::SystemState& state) {
    _nativeHashMap.emplace();
    _nativeHashMap->reserve(10);
    // While no buffer exists updates wait, but the flag and the poses stay, so they are delivered
    // once it appears.
    state.RequireForUpdate<LimbPositionBuffer>();
}

void LimbPositionReadDataSystem::OnDestroy(Ecs::SystemState&) { _nativeHashMap.reset(); }

void LimbPositionReadDataSystem::SetData(int32_t uniqueId, float3 position, quaternion rotation) {
    if (!_nativeHashMap) return;
    (*_nativeHashMap)[uniqueId] = LimbData{position, rotation, uniqueId};
    _isDataSend = true;
}

void LimbPositionReadDataSystem::OnUpdate(Ecs::SystemState& state) {
    if (!_isDataSend) return;
    Ecs::DynamicBuffer<LimbPositionBuffer> buffer = state.EntityManager().GetSingletonBuffer<LimbPositionBuffer>();
    // Elements already in the buffer are kept: with 4 left in it and 3 known ids, room is made for
    // 7.
    buffer.Reserve(buffer.Length() + int(_nativeHashMap->size()));
    for (const auto& [id, pose] : *_nativeHashMap) {
        LimbPositionBuffer element;
        element.Position = pose.Position;
        element.Rotation = pose.Rotation;
        element.UniqueId = pose.UniqueId;
        buffer.Add(element);
    }
    _isDataSend = false;
}

}  // namespace Velmora::Systems
