/*
 * Gather copies the remnants into _remnants, the loop in OnUpdate announces each one and records
 * its cleanup and the teardown in one command buffer, and the playback after the loop applies
 * everything together. OnUpdate has to reach that playback even when a listener throws, so errors
 * are caught per remnant and passed on last.
 */
#include "game/systems/damage/AfterPlayerDyingSystem.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/core/EventBus.h"
#include "game/events/PlayerDyingEvent.h"

namespace Velmora::Systems {

using namespace Components;

void AfterPlayerDyingSystem::OnCreate(Ecs::SystemState& state) {
    // An entity that carries both cleanup components but still has its LocalTransform has not been
    // destroyed yet and is not matched.
    _remnantQuery = state.GetEntityQuery(
        Ecs::EntityQueryDesc().WithAll<AfterDyingCleanupData, PlayerCleanupTag>().WithNone<Ecs::LocalTransform>());
    _teardown = FightTeardown::Build(state.EntityManager());
}

void AfterPlayerDyingSystem::OnUpdate(Ecs::SystemState& state) {
    Gather();
    if (_remnants.empty()) return;
    Ecs::EntityCommandBuffer ecb;
    // A listener's error ends its raise and still reaches the frame's log, but only after the
    // death is finished: a remnant left in place would announce the same death every frame.
    std::exception_ptr listenerError;
    for (const Remnant& remnant : _remnants) {
        try {
            EventBuses::EventBus<EventBuses::PlayerDyingEvent>::Raise(
                EventBuses::PlayerDyingEvent{{}, remnant.Value, remnant.LastPosition});
        } catch (...) {
            // Only the first error is kept: if the raises for two remnants both throw, the second
            // error is dropped, yet both remnants are cleaned up.
            if (!listenerError) listenerError = std::current_exception();
        }
        Log::Info("Dying...");
        ecb.RemoveComponent<AfterDyingCleanupData>(remnant.Entity);
        ecb.RemoveComponent<PlayerCleanupTag>(remnant.Entity);
        _teardown.Record(ecb);
    }
    ecb.Playback(state.EntityManager());
    // Has to follow the playback: leaving earlier would discard the recorded removals along with
    // the local buffer.
    if (listenerError) std::rethrow_exception(listenerError);
}

void AfterPlayerDyingSystem::Gather() {
    _remnants.clear();
    _remnantQuery.ForEach([this](Ecs::Entity entity, const AfterDyingCleanupData& record) {
        _remnants.push_back(Remnant{entity, record.Value, record.LastPosition});
    });
}

}  // namespace Velmora::Systems
