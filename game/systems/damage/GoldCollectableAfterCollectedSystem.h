// GoldCollectableAfterCollectedSystem: announces every destroyed gold collectable with a
// GoldCollectableEvent, from its remains: the point where it was caught and its gold. One
// destroyed without being caught (the fight's teardown) is announced too, worth 0 at the origin.
#pragma once

#include "engine/ecs/SystemBase.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/components/CollectableComponents.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/RemainsAnnouncer.h"

namespace Velmora::Systems {

class GoldCollectableAfterCollectedSystem final : public Ecs::SystemBase {
public:
    using UpdateInGroup = Ecs::PresentationSystemGroup;
    using UpdateAfter = Ecs::Types<DestroySystem>;

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

private:
    RemainsAnnouncer<Components::GoldCollectableCleanupTag> _announcer;
};

}  // namespace Velmora::Systems
