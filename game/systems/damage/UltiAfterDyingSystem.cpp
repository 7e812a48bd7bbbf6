/*
 * Supplies the announcer with the event to raise for each record. The announcer owns the query,
 * the removal and the playback, so the lambda runs only once the remains are finished.
 */
#include "game/systems/damage/UltiAfterDyingSystem.h"

#include "game/core/EventBus.h"
#include "game/events/ItemCollectableEvent.h"

namespace Velmora::Systems {

using namespace EventBuses;

void UltiAfterDyingSystem::OnCreate(Ecs::SystemState& state) { _announcer.Build(state); }

void UltiAfterDyingSystem::OnUpdate(Ecs::SystemState& state) {
    _announcer.Finish(state.EntityManager(), [](const Components::AfterDyingCleanupData& record) {
        EventBus<ItemCollectableEvent>::Raise(ItemCollectableEvent{{}, record.LastPosition, Enums::SoundType::ItemCollect});
    });
}

}  // namespace Velmora::Systems
