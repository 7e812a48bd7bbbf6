// The entity manager owns every entity of a world: their archetypes and chunks, the structural
// operations (create, destroy, instantiate, add and remove components), per-entity reads and
// writes, enabled bits, buffers, managed components, singletons and the cache of queries.
//
// Structural changes are main-thread only and are refused while a query iterates; jobs change
// structure through an EntityCommandBuffer instead.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ecs/Archetype.h"
#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/EcsError.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/QueryData.h"

namespace Velmora::Ecs {

class EntityManager {
public:
    EntityManager();
    ~EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    // --- Entities -------------------------------------------------------------------------------
    Entity CreateEntity(std::span<const TypeIndex> types = {});
    template <Component... T>
    Entity CreateEntity() {
        const TypeIndex types[] = {TypeOf<T>()..., 0};
        return CreateEntity(std::span<const TypeIndex>(types, sizeof...(T)));
    }
    // Creates `count` entities with default values, appending them to `out` when given.
    void CreateEntities(std::span<const TypeIndex> types, int count, std::vector<Entity>* out = nullptr);

    bool Exists(Entity entity) const { return Locate(entity) != nullptr; }
    // Destroys the entity and its linked entity group. An entity with cleanup components stays as
    // remains holding only those until the last is removed.
    void DestroyEntity(Entity entity);
    void DestroyEntities(std::span<const Entity> entities);
    // Destroys the entity and its linked group at once, leaving no remains (for tearing a whole
    // scene down, when nothing is left to finish the remains).
    void DestroyEntityAndRemains(Entity entity);

    // Copies the entity (and its linked group): values, buffers and enabled bits, without the
    // template marker and cleanup components; entity fields pointing into the group are remapped.
    Entity Instantiate(Entity source);
    void Instantiate(Entity source, int count, std::vector<Entity>& out);

    int EntityCount() const { return _liveCount; }
    std::string Describe(Entity entity) const;

    // --- Components -----------------------------------------------------------------------------
    bool HasComponent(Entity entity, TypeIndex type) const;
    template <Component T>
    bool HasComponent(Entity entity) const { return HasComponent(entity, TypeOf<T>()); }

    // Adds a default-constructed component (no change if present). Returns false if it was present.
    bool AddComponent(Entity entity, TypeIndex type);
    template <Component T>
    bool AddComponent(Entity entity) { return AddComponent(entity, TypeOf<T>()); }
    // Adds the component with a value, overwriting it when present.
    template <ValueComponent T>
    void AddComponentData(Entity entity, const T& value) {
        AddComponent(entity, TypeOf<T>());
        if constexpr (!std::is_empty_v<T>) *static_cast<T*>(ComponentPtr(entity, TypeOf<T>(), "AddComponentData")) = value;
    }
    template <ManagedComponent T>
    void AddComponentObject(Entity entity, T value) {
        AddComponent(entity, TypeOf<T>());
        *static_cast<T*>(ComponentPtr(entity, TypeOf<T>(), "AddComponentObject")) = std::move(value);
    }
    // Returns false when the component was absent.
    bool RemoveComponent(Entity entity, TypeIndex type);
    template <Component T>
    bool RemoveComponent(Entity entity) { return RemoveComponent(entity, TypeOf<T>()); }

    template <ValueComponent T>
    T GetComponentData(Entity entity) const {
        if constexpr (std::is_empty_v<T>) {
            ComponentPtr(entity, TypeOf<T>(), "GetComponentData");
            return T{};
        } else {
            return *static_cast<const T*>(ComponentPtr(entity, TypeOf<T>(), "GetComponentData"));
        }
    }
    template <ValueComponent T>
    T& GetComponentDataRW(Entity entity) {
        static_assert(!std::is_empty_v<T>, "tags have no data");
        return *static_cast<T*>(ComponentPtr(entity, TypeOf<T>(), "GetComponentDataRW"));
    }
    template <ValueComponent T>
    void SetComponentData(Entity entity, const T& value) {
        if constexpr (!std::is_empty_v<T>) GetComponentDataRW<T>(entity) = value;
    }
    template <ManagedComponent T>
    T& GetComponentObject(Entity entity) {
        return *static_cast<T*>(ComponentPtr(entity, TypeOf<T>(), "GetComponentObject"));
    }

    bool IsComponentEnabled(Entity entity, TypeIndex type) const;
    void SetComponentEnabled(Entity entity, TypeIndex type, bool enabled);
    template <Enableable T>
    bool IsComponentEnabled(Entity entity) const { return IsComponentEnabled(entity, TypeOf<T>()); }
    template <Enableable T>
    void SetComponentEnabled(Entity entity, bool enabled) { SetComponentEnabled(entity, TypeOf<T>(), enabled); }

    template <BufferElement T>
    DynamicBuffer<T> AddBuffer(Entity entity) {
        AddComponent(entity, TypeOf<T>());
        auto buffer = GetBuffer<T>(entity);
        buffer.Clear();
        return buffer;
    }
    template <BufferElement T>
    DynamicBuffer<T> GetBuffer(Entity entity) {
        return DynamicBuffer<T>(static_cast<BufferHeader*>(ComponentPtr(entity, TypeOf<T>(), "GetBuffer")));
    }

    // Address of a component value, or null for an absent component, a tag or a missing entity.
    void* TryComponentPtr(Entity entity, TypeIndex type) const;
    // Address of a component value; throws naming the operation, entity and type when absent.
    void* ComponentPtr(Entity entity, TypeIndex type, const char* operation) const;

    // --- Singletons (exactly one matching entity, templates excluded) -----------------------------
    template <Component T>
    Entity GetSingletonEntity() { return SingletonEntity(TypeOf<T>()); }
    template <ValueComponent T>
    T GetSingleton() { return GetComponentData<T>(SingletonEntity(TypeOf<T>())); }
    template <ValueComponent T>
    T& GetSingletonRW() { return GetComponentDataRW<T>(SingletonEntity(TypeOf<T>())); }
    template <ValueComponent T>
    void SetSingleton(const T& value) { SetComponentData<T>(SingletonEntity(TypeOf<T>()), value); }
    template <BufferElement T>
    DynamicBuffer<T> GetSingletonBuffer() { return GetBuffer<T>(SingletonEntity(TypeOf<T>())); }
    template <Component T>
    bool HasSingleton() { return CreateEntityQuery(EntityQueryDesc().WithAll<T>()).CalculateEntityCount() == 1; }

    // --- Queries ----------------------------------------------------------------------------------
    // Returns the cached query for this description, creating it on first use.
    EntityQuery CreateEntityQuery(EntityQueryDesc desc);
    QueryBuilder Query() { return QueryBuilder(*this); }

    // --- Internals for lookups, command buffers and iteration -------------------------------------
    struct EntityRecord {
        Ecs::Chunk* InChunk = nullptr;
        int32_t IndexInChunk = 0;
        int32_t Version = 1;
    };
    const EntityRecord* Locate(Entity entity) const {
        if (entity.Index < 0 || entity.Index >= int(_records.size())) return nullptr;
        const EntityRecord& r = _records[size_t(entity.Index)];
        return (r.InChunk && r.Version == entity.Version) ? &r : nullptr;
    }
    // Every entity's record by index, for loops that look up many entities in a row (Locate's
    // checks are theirs to make).
    std::span<const EntityRecord> Records() const { return _records; }
    Archetype* ArchetypeOf(Entity entity) const;
    void BeginIteration() { ++_iterationDepth; }
    void EndIteration() { --_iterationDepth; }

private:
    // A batch destroy's gathered slots of one chunk.
    struct PendingChunk {
        Chunk* Target;
        ChunkMask Dying;
        int Count;
    };

    Archetype* GetOrCreateArchetype(std::span<const TypeIndex> sortedTypes);
    // The archetype of exactly these types, given in any order and possibly repeated.
    Archetype* ArchetypeFor(std::span<const TypeIndex> types);
    Archetype::Edge& EdgeWith(Archetype* from, TypeIndex type);
    Archetype::Edge& EdgeWithout(Archetype* from, TypeIndex type);
    Archetype::Edge& NewEdgeWith(Archetype* from, TypeIndex type);
    Archetype::Edge& NewEdgeWithout(Archetype* from, TypeIndex type);
    Archetype::Edge& InstanceEdge(Archetype* from);
    Archetype::Edge& RemainsEdge(Archetype* from);
    int32_t TakeIndex();
    Entity AllocateEntity(Archetype* archetype);
    // Creates `count` default-valued entities of the archetype, appending them to `out` when given.
    void CreateInArchetype(Archetype* archetype, int count, std::vector<Entity>* out);
    void MoveEntity(Entity entity, const Archetype::Edge& edge);
    void FreeEntity(Entity entity);
    void DestroyOne(Entity entity);
    // The batch destroy's fast path: frees a plain entity's record at once and gathers its slot,
    // which FlushPending removes with the others of its chunk.
    void MarkDying(Entity entity, EntityRecord& record);
    void FlushPending();
    Entity SingletonEntity(TypeIndex type);
    void CheckStructural(const char* operation) const {
        if (_iterationDepth > 0) [[unlikely]] FailStructural(operation);
    }
    [[noreturn]] static void FailStructural(const char* operation);
    // Where one member of a group being instantiated lives, how it copies, and which of a copy's
    // slots in its target archetype it takes (members sharing a target take consecutive slots).
    struct InstanceSource {
        Chunk* From;
        int Index;
        const Archetype::Edge* Edge;
        int Target = 0;  // into the InstanceTargets
        int Offset = 0;  // among the copy's slots in that target
    };
    // An archetype that copies of the group go to, and how many slots each copy takes in it.
    struct InstanceTarget {
        Archetype* To;
        int Stride;
    };
    void InstantiateGroup(std::span<const Entity> group, std::span<const InstanceSource> sources, std::span<Entity> clones);
    // Makes `count` copies at once, each target's slots in one run of one chunk; their entities
    // go to `clones`, copy by copy, in group order.
    void InstantiateRun(std::span<const InstanceSource> sources, std::span<const InstanceTarget> targets, int count,
                        std::span<Entity> clones);
    // Points the entity fields of one copy (`clones`, in group order) that name members of
    // `group` at the copy's own members.
    void RemapCopies(std::span<const Entity> group, std::span<const Entity> clones);
    // The same for the copies of one InstantiateRun, column by column.
    void RemapRun(std::span<const Entity> group, std::span<const InstanceSource> sources,
                  std::span<const InstanceTarget> targets, std::span<const Entity> clones);

    std::vector<EntityRecord> _records;
    std::vector<int32_t> _freeIndices;
    int _liveCount = 0;
    int _iterationDepth = 0;

    std::vector<std::unique_ptr<Archetype>> _archetypeStore;
    std::unordered_map<uint64_t, std::vector<Archetype*>> _archetypesByHash;
    Archetype* _lastCreated = nullptr;  // where the last CreateEntity went
    std::vector<Archetype*> _archetypeOrder;
    std::vector<PendingChunk> _pending;
    std::unordered_map<std::string, std::unique_ptr<QueryData>> _queries;
    std::vector<QueryData*> _queryOrder;
};

}  // namespace Velmora::Ecs

#include "engine/ecs/EntityQueryImpl.h"
