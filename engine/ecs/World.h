// A world: one entity manager, the systems that work on it and the clock they read. The root
// groups run on separate calls (UpdateInitialization, UpdateSimulation, UpdatePresentation) so the
// app can interleave scene work; Update runs all three in order.
//
//   World world;
//   world.CreateSystems(registry);      // creates, places and sorts; ordering errors throw here
//   world.SetTime(elapsed, delta);
//   world.Update();
//
// Systems are destroyed with the world, in reverse order of creation, each stopped first if it was
// running. The world and its systems are main-thread only.
//
// Scene scripts reach the systems they hand data to through Default(), the newest world alive:
//
//   if (World* world = World::Default()) if (auto* spawn = world->GetExistingSystem<SpawnSystem>()) ...
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/SystemRegistry.h"
#include "engine/ecs/SystemSlot.h"
#include "engine/ecs/WorldTime.h"

namespace Velmora::Ecs {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Ecs::EntityManager& EntityManager() { return _entityManager; }

    // The newest world alive, or null.
    static World* Default();

    // The time as systems see it now: the frame's, or a fixed step while one runs.
    const WorldTime& Time() const { return _timeStack.empty() ? _frameTime : _timeStack.back(); }
    // The frame about to be updated: `elapsed` includes its `delta`.
    void SetTime(double elapsed, float delta) { _frameTime = {elapsed, delta}; }
    // For groups that run their members on a clock of their own.
    void PushTime(WorldTime time) { _timeStack.push_back(time); }
    void PopTime() { _timeStack.pop_back(); }

    // Creates every registered system not marked DisableAutoCreation (skipping types already in
    // the world), places each in its group and sorts the groups.
    void CreateSystems(const SystemRegistry& registry);
    // Creates one system, whatever its DisableAutoCreation, and sorts its group. Throws when the
    // type is already in the world.
    template <SystemType T>
    T& AddSystem() {
        SystemSlot& slot = Add(MakeSystemSlot<T>());
        SortGroupOf(slot);
        return *static_cast<T*>(slot.Object());
    }

    // The system of this type (the managed object or the stored struct), or null.
    template <SystemType T>
    T* GetExistingSystem() const {
        SystemSlot* slot = FindSystem(typeid(T));
        return slot ? static_cast<T*>(slot->Object()) : nullptr;
    }
    // The state of the system of this type (its Enabled switch and requirements), or null.
    template <SystemType T>
    SystemState* GetExistingSystemState() const {
        SystemSlot* slot = FindSystem(typeid(T));
        return slot ? &slot->State() : nullptr;
    }
    SystemSlot* FindSystem(std::type_index type) const;

    void Update();
    void UpdateInitialization() { _initialization->Update(); }
    void UpdateSimulation() { _simulation->Update(); }
    void UpdatePresentation() { _presentation->Update(); }

private:
    // Creates the system (running its OnCreate) and places it in its group, unsorted.
    SystemSlot& Add(std::unique_ptr<SystemSlot> slot);
    SystemSlot& Create(std::unique_ptr<SystemSlot> slot);
    void Place(SystemSlot& slot);
    void SortGroupOf(const SystemSlot& slot);
    void SortGroup(SystemSlot& group);

    // Declared first so that it outlives the systems.
    Ecs::EntityManager _entityManager;
    WorldTime _frameTime;
    std::vector<WorldTime> _timeStack;
    std::vector<std::unique_ptr<SystemSlot>> _systems;  // in creation order
    std::unordered_map<std::type_index, SystemSlot*> _byType;
    SystemSlot* _initialization = nullptr;
    SystemSlot* _simulation = nullptr;
    SystemSlot* _presentation = nullptr;
};

}  // namespace Velmora::Ecs
