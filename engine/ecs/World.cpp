/*
 * Builds the root groups, then the built-in groups through the same CreateSystems path that
 * callers use, and keeps the list of live worlds. Creating and placing are separate steps: Create
 * records a slot and runs its OnCreate, Place puts it under a group, and sorting follows once the
 * members are in.
 */
#include "engine/ecs/World.h"

namespace Velmora::Ecs {

namespace {

std::vector<World*>& LiveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}

}  // namespace

World* World::Default() { return LiveWorlds().empty() ? nullptr : LiveWorlds().back(); }

World::World() {
    // Root groups go through Create alone: Place would look for a parent and fall back to the
    // simulation group.
    _initialization = &Create(MakeSystemSlot<InitializationSystemGroup>());
    _simulation = &Create(MakeSystemSlot<SimulationSystemGroup>());
    _presentation = &Create(MakeSystemSlot<PresentationSystemGroup>());
    SystemRegistry builtIn;
    builtIn.Add<FixedStepSimulationSystemGroup>().Add<PhysicsSystemGroup>().Add<TransformSystemGroup>();
    CreateSystems(builtIn);
    LiveWorlds().push_back(this);
}

World::~World() {
    std::erase(LiveWorlds(), this);
    // Every system is destroyed while all slots still exist, so an OnDestroy can still look up
    // another system; the slots are freed afterwards, newest first.
    for (auto it = _systems.rbegin(); it != _systems.rend(); ++it) (*it)->Destroy();
    while (!_systems.empty()) _systems.pop_back();
}

SystemSlot* World::FindSystem(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

void World::CreateSystems(const SystemRegistry& registry) {
    std::vector<SystemSlot*> created;
    for (const SystemRegistry::Entry& entry : registry.Entries()) {
        // Each entry is created before the next is checked, so a type listed twice in the registry
        // is skipped the second time.
        if (entry.DisableAutoCreation || FindSystem(entry.Type)) continue;
        created.push_back(&Create(entry.Make()));
    }
    // Placed only once all exist, so that a system may name a group listed after it.
    for (SystemSlot* slot : created) Place(*slot);
    for (const auto& slot : _systems)
        if (slot->AsGroup()) SortGroup(*slot);
}

SystemSlot& World::Add(std::unique_ptr<SystemSlot> slot) {
    SystemSlot& created = Create(std::move(slot));
    Place(created);
    return created;
}

SystemSlot& World::Create(std::unique_ptr<SystemSlot> slot) {
    if (FindSystem(slot->Type())) throw EcsError("System " + slot->Name() + " is already in the world");
    SystemSlot& created = *slot;
    _systems.push_back(std::move(slot));
    // Recorded before its Create runs, so OnCreate can already find its own system through the
    // world.
    _byType.emplace(created.Type(), &created);
    created.Create(*this);
    return created;
}

void World::Place(SystemSlot& slot) {
    const std::type_index groupType = slot.Order().Group.value_or(std::type_index(typeid(SimulationSystemGroup)));
    SystemSlot* group = FindSystem(groupType);
    if (!group) {
        throw EcsError("System " + slot.Name() + " updates in group " + TypeName(groupType) +
                       ", which is not in the world");
    }
    if (!group->AsGroup()) {
        throw EcsError("System " + slot.Name() + " updates in " + group->Name() + ", which is not a group");
    }
    // Walks outwards from the target group. If A already sits in B, placing B in A visits A, then
    // B, and throws; a group naming itself is caught on the first step.
    for (const SystemSlot* outer = group; outer; outer = outer->Group()) {
        if (outer == &slot) throw EcsError("Group " + slot.Name() + " would update inside itself through " + group->Name());
    }
    group->AsGroup()->AddSystemToUpdateList(slot);
    slot.SetGroup(group);
}

void World::SortGroupOf(const SystemSlot& slot) {
    if (slot.Group()) SortGroup(*slot.Group());
}

void World::SortGroup(SystemSlot& group) { group.AsGroup()->SortSystems(*this, group.Name()); }

void World::Update() {
    UpdateInitialization();
    UpdateSimulation();
    UpdatePresentation();
}

}  // namespace Velmora::Ecs
