// UltiAfterDyingSystem: announces every destroyed special collectable (bomb, heal, magnet) once
// with an ItemCollectableEvent at the point its remains record holds: where a heal was caught,
// where a bomb or a magnet was dropped. One destroyed without being caught (the fight's teardown)
// is announced as well; it heals and moves nothing.
#pragma once

#include "engine/ecs/SystemBase.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/components/CollectableComponents.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/RemainsAnnouncer.h"

namespace Velmora::Systems {

class UltiAfterDyingSystem final : public Ecs::SystemBase {
public:
    using UpdateInGroup = Ecs::PresentationSystemGroup;
    using UpdateAfter = Ecs::Types<DestroySystem>;

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

private:
    RemainsAnnouncer<Components::AfterDyingUltiCleanupTag> _announcer;
};

}  // namespace Velmora::Systems
