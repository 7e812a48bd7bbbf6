/*
 * Each update passes the remains of destroyed experience collectables through the announcer, whose
 * callback raises one ExpCollectableEvent per record; the announcer is built in OnCreate so that
 * its Finish has something to work on.
 */
#include "game/systems/damage/ExpCollectableAfterCollectedSystem.h"

#include "game/core/EventBus.h"
#include "game/events/ExpCollectableEvent.h"

namespace Velmora::Systems {

using namespace EventBuses;

void ExpCollectableAfterCollectedSystem::OnCreate(Ecs::SystemState& state) { _announcer.Build(state); }

void ExpCollectableAfterCollectedSystem::OnUpdate(Ecs::SystemState& state) {
    _announcer.Finish(state.EntityManager(), [](const Components::AfterDyingCleanupData& record) {
        EventBus<ExpCollectableEvent>::Raise(
            ExpCollectableEvent{{}, record.LastPosition, record.Value, Enums::SoundType::ExperienceCollect});
    });
}

}  // namespace Velmora::Systems
