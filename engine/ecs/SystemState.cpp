/*
 * Answers a system's questions through its world; ShouldRun stops at the first required query
 * found empty, and with no requirements Enabled alone decides.
 */
#include "engine/ecs/SystemState.h"

#include "engine/ecs/World.h"

namespace Velmora::Ecs {

SystemState::SystemState(Ecs::World& world) : _world(&world), _entityManager(&world.EntityManager()) {}

const WorldTime& SystemState::Time() const { return _world->Time(); }

bool SystemState::ShouldRun() const {
    if (!Enabled) return false;
    for (const EntityQuery& query : _requiredQueries)
        if (query.IsEmptyIgnoreFilter()) return false;
    return true;
}

}  // namespace Velmora::Ecs
