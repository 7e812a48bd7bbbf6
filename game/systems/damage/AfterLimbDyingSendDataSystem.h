// Announces the hit effect of every limb hit: each hit messenger's remains (a melee hit, or a
// curve shell's impact) become one PlayerParticleDamageTriggerEvent of the messenger's limb type
// at the hit point (carried in TargetPosition), with the damage number and its offset, and are
// then freed. The remains of the update are gathered and freed before the first event is raised,
// so a handler cannot change the world under the iteration. With no subscriber the remains are
// freed all the same; no game-state test. Runs after DestroySystem.
#pragma once

#include <vector>

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/events/PlayerParticleDamageTriggerEvent.h"
#include "game/systems/damage/DestroySystem.h"

namespace Velmora::Systems {

class AfterLimbDyingSendDataSystem final : public Ecs::SystemBase {
public:
    using UpdateInGroup = Ecs::PresentationSystemGroup;
    using UpdateAfter = Ecs::Types<DestroySystem>;

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

private:
    Ecs::EntityQuery _remainsQuery;
    std::vector<EventBuses::PlayerParticleDamageTriggerEvent> _events;  // reused from update to update
};

}  // namespace Velmora::Systems
