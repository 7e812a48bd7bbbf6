// What a system's callbacks receive: the world and its entity manager, the clock as this system
// sees it, queries, the update requirements and the system's Enabled switch.
//
// A system runs only while Enabled is set and every query passed to RequireForUpdate holds at
// least one entity (templates excluded unless the query asks for them; enabled bits are not
// considered, so a requirement is about presence).
#pragma once

#include <vector>

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/JobHandle.h"
#include "engine/ecs/WorldTime.h"

namespace Velmora::Ecs {

class World;

class SystemState {
public:
    explicit SystemState(Ecs::World& world);
    SystemState(const SystemState&) = delete;
    SystemState& operator=(const SystemState&) = delete;

    Ecs::EntityManager& EntityManager() const { return *_entityManager; }
    Ecs::World& World() const { return *_world; }
    // Inside the fixed-step group this is the step: DeltaTime is the timestep.
    const WorldTime& Time() const;

    QueryBuilder Query() const { return _entityManager->Query(); }
    EntityQuery GetEntityQuery(EntityQueryDesc desc) const { return _entityManager->CreateEntityQuery(std::move(desc)); }

    template <Component T>
    void RequireForUpdate() { RequireForUpdate(GetEntityQuery(EntityQueryDesc().WithAll<T>())); }
    void RequireForUpdate(EntityQuery query) { _requiredQueries.push_back(query); }

    // True when the system should update this frame.
    bool ShouldRun() const;

    bool Enabled = true;
    // Jobs complete before Schedule returns; this keeps systems in the schedule-then-complete shape.
    JobHandle Dependency;

private:
    Ecs::World* _world;
    Ecs::EntityManager* _entityManager;
    std::vector<EntityQuery> _requiredQueries;
};

}  // namespace Velmora::Ecs
