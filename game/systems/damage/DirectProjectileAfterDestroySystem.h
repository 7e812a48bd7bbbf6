// Finishes the remains of direct projectiles launched with cleanup components (the direct range
// limbs' bolts): tells OnDestroyCompleted's subscribers where each one ended and which kind it was
// (its AfterDyingCleanupData), then removes the cleanup components, which frees the remains. With
// no subscriber the remains are freed all the same. Every remains of the update is gathered and
// freed before the first callback, so a callback cannot change the world under the iteration.
//
// Not created with the world: a world that adds the direct range limb system gets it from there.
// Runs in the presentation group, after DestroySystem.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/core/ConcurrentCallbackList.h"
#include "game/systems/damage/DestroySystem.h"

namespace Velmora::Systems {

struct DirectProjectileAfterDyingModel {
    int32_t TypeIndex = 0;
    float3 LastPosition{0.0f};
};

class DirectProjectileAfterDestroySystem final : public Ecs::SystemBase {
public:
    using UpdateInGroup = Ecs::PresentationSystemGroup;
    using UpdateAfter = Ecs::Types<DestroySystem>;
    static constexpr bool DisableAutoCreation = true;

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

    EventBuses::ConcurrentCallbackList<DirectProjectileAfterDyingModel> OnDestroyCompleted;

private:
    Ecs::EntityQuery _remainsQuery;
    std::vector<DirectProjectileAfterDyingModel> _finished;  // reused from update to update
};

}  // namespace Velmora::Systems
