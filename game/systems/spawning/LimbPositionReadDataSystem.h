// LimbPositionReadDataSystem: hands the scene-side limbs' poses to the simulation. Each limb
// reports its world position and rotation under its id every frame (SetData, main thread); the
// latest pose per id is kept, and at an update after any report every known pose is appended to
// the single LimbPositionBuffer, which the limb movement system consumes. Poses are never dropped,
// so a limb that stops reporting is sent again at its last pose whenever another limb reports.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/ecs/SystemBase.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/components/LimbComponents.h"

namespace Velmora::Systems {

class LimbPositionReadDataSystem final : public Ecs::SystemBase {
public:
    using UpdateBefore = Ecs::Types<Ecs::TransformSystemGroup>;

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;
    void OnDestroy(Ecs::SystemState& state) override;

    // Keeps the pose as the latest for this id; ignored once the system is destroyed.
    void SetData(int32_t uniqueId, float3 position, quaternion rotation);

private:
    std::optional<std::unordered_map<int32_t, Components::LimbData>> _nativeHashMap;
    bool _isDataSend = false;
};

}  // namespace Velmora::Systems
