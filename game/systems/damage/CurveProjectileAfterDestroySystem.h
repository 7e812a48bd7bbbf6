// Sets off the landing of every curve projectile whose remains DestroySystem left this frame: the
// shell's impact messenger gets the landing point and the damage (truncated to a whole number) and
// is marked, so that its own remains show the impact effect with the number; a copy of the damage
// area template is placed at the landing point with the shell's damage and area settings. A
// lasting area is kept alive by switching its DestroyTag off; a one-shot area keeps the template's
// state. Then the cleanup components go, freeing the remains, and OnDestroyCompleted's subscribers
// hear where each shell landed (after the world has changed, so that a callback cannot change it
// under the iteration). With no subscriber everything else happens all the same.
//
// A messenger or area template that no longer exists is left out rather than stopping the whole
// playback, which would keep the remains, and their landing, coming back every frame.
//
// Runs in the presentation group, after DestroySystem; no game-state test.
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

struct CurveProjectileAfterDyingModel {
    int32_t TypeIndex = 0;
    float3 LastPosition{0.0f};
};

class CurveProjectileAfterDestroySystem final : public Ecs::SystemBase {
public:
    using UpdateInGroup = Ecs::PresentationSystemGroup;
    using UpdateAfter = Ecs::Types<DestroySystem>;

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

    // The damage as the whole number the impact effect shows: truncated toward zero, held within
    // the 32-bit range.
    static int32_t ShownDamage(float damage);

    EventBuses::ConcurrentCallbackList<CurveProjectileAfterDyingModel> OnDestroyCompleted;

private:
    Ecs::EntityQuery _remainsQuery;
    std::vector<CurveProjectileAfterDyingModel> _landed;  // reused from update to update
};

}  // namespace Velmora::Systems
