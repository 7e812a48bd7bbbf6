// ExpCollectableAfterCollectedSystem: announces every destroyed experience collectable with an
// ExpCollectableEvent, from its remains: the point where it was caught and its experience. One
// destroyed without being caught (the fight's teardown) is announced too, worth 0 at the origin.
#pragma once

#include "engine/ecs/SystemBase.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/components/CollectableComponents.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/RemainsAnnouncer.h"

namespace Velmora::Systems {

class ExpCollectableAfterCollectedSystem final : public Ecs::SystemBase {
public:
    using UpdateInGroup = Ecs::PresentationSystemGroup;
    using UpdateAfter = Ecs::Types<DestroySystem>;

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

private:
    RemainsAnnouncer<Components::ExpCollectableCleanupTag> _announcer;
};

}  // namespace Velmora::Systems
