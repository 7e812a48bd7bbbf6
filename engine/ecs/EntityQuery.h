// A query handle: the entities matching a cached description, counted, copied out or iterated.
//
// Per-entity iteration takes a lambda whose parameters say what it needs:
//   Entity            the entity
//   T& / const T&     a component (read-write / read-only); tags may be named too
//   DynamicBuffer<T>  a buffer
//   int               the index of the entity's chunk within the query (the command-buffer sort key)
// Entities are visited in chunk order, then in order inside each chunk; only entities whose
// enabled bits satisfy the query are visited. ForEach runs on the calling thread, Schedule runs
// the chunks one after another, ScheduleParallel spreads the chunks over the worker threads.
// Chunk jobs take (ArchetypeChunk chunk, int chunkIndex, const ChunkMask& enabledMask).
#pragma once

#include <vector>

#include "engine/ecs/ArchetypeChunk.h"
#include "engine/ecs/EntityQueryDesc.h"
#include "engine/ecs/JobHandle.h"
#include "engine/ecs/QueryData.h"

namespace Velmora::Ecs {

class EntityManager;

class EntityQuery {
public:
    EntityQuery() = default;
    EntityQuery(EntityManager* manager, QueryData* data) : _manager(manager), _data(data) {}

    bool IsValid() const { return _data != nullptr; }
    const EntityQueryDesc& Desc() const { return _data->Desc; }
    EntityManager& Manager() const { return *_manager; }

    bool IsEmpty() const;
    // Ignores enabled bits: true when no matching archetype holds an entity.
    bool IsEmptyIgnoreFilter() const;
    int CalculateEntityCount() const;
    int CalculateChunkCount() const;
    std::vector<Entity> ToEntityArray() const;
    template <ValueComponent T>
    std::vector<T> ToComponentDataArray() const;

    template <class F>
    void ForEach(F&& f) const;
    template <class F>
    JobHandle Schedule(F f) const;
    template <class F>
    JobHandle ScheduleParallel(F f) const;

    template <class F>
    void ForEachChunk(F&& f) const;
    template <class F>
    JobHandle ScheduleChunks(F f) const;
    template <class F>
    JobHandle ScheduleParallelChunks(F f) const;

    // Exactly one matching entity, or an EcsError naming the query's first type and the count.
    Entity GetSingletonEntity() const;
    template <ValueComponent T>
    T GetSingleton() const;
    template <ValueComponent T>
    void SetSingleton(const T& value) const;

    friend bool operator==(const EntityQuery& a, const EntityQuery& b) { return a._data == b._data; }

private:
    struct ChunkRef {
        const MatchedArchetype* Match;
        Ecs::Chunk* Target;
    };
    std::vector<ChunkRef> GatherChunks() const;
    template <class F>
    void RunEntities(F& f, const ChunkRef& ref, int chunkIndex) const;

    EntityManager* _manager = nullptr;
    QueryData* _data = nullptr;
};

// Builds a query description step by step; the terminal calls add the lambda's component
// parameters to All unless another term already names them.
class QueryBuilder {
public:
    explicit QueryBuilder(EntityManager& manager) : _manager(&manager) {}

    template <Component... T>
    QueryBuilder& WithAll() { _desc.WithAll<T...>(); return *this; }
    template <Component... T>
    QueryBuilder& WithNone() { _desc.WithNone<T...>(); return *this; }
    template <Component... T>
    QueryBuilder& WithAny() { _desc.WithAny<T...>(); return *this; }
    template <Component... T>
    QueryBuilder& WithDisabled() { _desc.WithDisabled<T...>(); return *this; }
    template <Component... T>
    QueryBuilder& WithPresent() { _desc.WithPresent<T...>(); return *this; }
    template <Component... T>
    QueryBuilder& WithAbsent() { _desc.WithAbsent<T...>(); return *this; }
    QueryBuilder& WithTemplates() { _desc.WithTemplates(); return *this; }

    EntityQuery Build() const;

    template <class F>
    void ForEach(F&& f) { BuildFor<F>().ForEach(std::forward<F>(f)); }
    template <class F>
    JobHandle Schedule(F f) { return BuildFor<F>().Schedule(std::move(f)); }
    template <class F>
    JobHandle ScheduleParallel(F f) { return BuildFor<F>().ScheduleParallel(std::move(f)); }

private:
    template <class F>
    EntityQuery BuildFor();

    EntityManager* _manager;
    EntityQueryDesc _desc;
};

}  // namespace Velmora::Ecs
