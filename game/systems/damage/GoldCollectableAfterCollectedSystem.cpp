/*
 * Each update passes the remains of destroyed gold collectables through the announcer, whose
 * callback raises one GoldCollectableEvent per record; the announcer is built in OnCreate so that
 * its Finish has something to work on.
 */
#include "game/systems/damage/GoldCollectableAfterCollectedSystem.h"

#include "game/core/EventBus.h"
#include "game/events/GoldCollectableEvent.h"

namespace Velmora::Systems {

using namespace EventBuses;

void GoldCollectableAfterCollectedSystem::OnCreate(Ecs::SystemState& state) { _announcer.Build(state); }

void GoldCollectableAfterCollectedSystem::OnUpdate(Ecs::SystemState& state) {
    _announcer.Finish(state.EntityManager(), [](const Components::AfterDyingCleanupData& record) {
        EventBus<GoldCollectableEvent>::Raise(
            GoldCollectableEvent{{}, record.LastPosition, record.Value, Enums::SoundType::GoldCollect});
    });
}

}  // namespace Velmora::Systems
