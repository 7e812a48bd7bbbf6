// Template bodies of EntityQuery and QueryBuilder; included at the end of EntityManager.h.
#pragma once

#include <tbb/parallel_for.h>

#include <bit>
#include <tuple>
#include <utility>

namespace Velmora::Ecs {

namespace Detail {

// Unwraps a callable through the type of its operator(), so it needs a single non-template one; a
// generic lambda does not compile here. A lambda taking (Entity, const T&) yields
// std::tuple<Entity, const T&>, with references kept because they pick the binder below.
template <class F>
struct LambdaArgs : LambdaArgs<decltype(&std::remove_cvref_t<F>::operator())> {};
template <class C, class R, class... A>
struct LambdaArgs<R (C::*)(A...) const> {
    using Tuple = std::tuple<A...>;
};
// Matches mutable lambdas, whose operator() is not const.
template <class C, class R, class... A>
struct LambdaArgs<R (C::*)(A...)> {
    using Tuple = std::tuple<A...>;
};

// Binds one lambda parameter to the columns of a chunk.
template <class P>
struct ParamBinder {
    // The condition depends on P, so it fires only when an unsupported parameter type instantiates
    // this primary template.
    static_assert(sizeof(P) == 0,
                  "unsupported ForEach parameter: use Entity, T&, const T&, DynamicBuffer<T> or int (sort key)");
};

template <>
struct ParamBinder<Entity> {
    // A negative index makes AddParamTypes skip this parameter, so asking for the entity adds no
    // term to the query.
    static constexpr TypeIndex Type() { return -1; }
    const Entity* Entities;
    ParamBinder(const Archetype&, Chunk& chunk, int) : Entities(chunk.Entities()) {}
    Entity Get(int i) const { return Entities[i]; }
};
template <>
struct ParamBinder<const Entity&> : ParamBinder<Entity> {
    using ParamBinder<Entity>::ParamBinder;
};
template <>
struct ParamBinder<int> {
    static constexpr TypeIndex Type() { return -1; }
    // The chunk's position in the iteration: every entity of one chunk receives the same value.
    int Key;
    ParamBinder(const Archetype&, Chunk&, int chunkIndex) : Key(chunkIndex) {}
    int Get(int) const { return Key; }
};

// Throws when the archetype lacks T, which can happen if the query names T only in an optional
// term such as Any.
template <class T>
T* ColumnOf(const Archetype& archetype, Chunk& chunk) {
    const int pos = archetype.IndexOf(TypeOf<T>());
    if (pos < 0) throw EcsError("query iteration: the query does not require " + TypeManager::GetInfo(TypeOf<T>()).Name);
    if constexpr (std::is_empty_v<T>) {
        // An empty type has no per-entity values to point at, so one static instance stands for
        // all entities in all chunks.
        static T tag{};
        return &tag;
    } else {
        return reinterpret_cast<T*>(archetype.Column(chunk, pos));
    }
}

template <class T>
    requires(ValueComponent<T> || ManagedComponent<T>)
struct ParamBinder<T&> {
    static TypeIndex Type() { return TypeOf<T>(); }
    T* Values;
    ParamBinder(const Archetype& archetype, Chunk& chunk, int) : Values(ColumnOf<T>(archetype, chunk)) {}
    T& Get(int i) const {
        // The tag is a single object, so indexing it by i would run past it.
        if constexpr (std::is_empty_v<T>) return *Values;
        else return Values[i];
    }
};
template <class T>
    requires(ValueComponent<T> || ManagedComponent<T>)
struct ParamBinder<const T&> {
    static TypeIndex Type() { return TypeOf<T>(); }
    const T* Values;
    ParamBinder(const Archetype& archetype, Chunk& chunk, int) : Values(ColumnOf<T>(archetype, chunk)) {}
    const T& Get(int i) const {
        if constexpr (std::is_empty_v<T>) return *Values;
        else return Values[i];
    }
};
template <BufferElement T>
struct ParamBinder<DynamicBuffer<T>> {
    static TypeIndex Type() { return TypeOf<T>(); }
    std::byte* Base;
    uint32_t Stride;
    ParamBinder(const Archetype& archetype, Chunk& chunk, int) {
        const int pos = archetype.IndexOf(TypeOf<T>());
        if (pos < 0) throw EcsError("query iteration: the query does not require " + TypeManager::GetInfo(TypeOf<T>()).Name);
        Base = archetype.Column(chunk, pos);
        Stride = archetype.ColumnStride(pos);
    }
    // Stride is in bytes, hence the arithmetic on std::byte*: with a stride of 64, entity 3 has
    // its header 192 bytes after Base.
    DynamicBuffer<T> Get(int i) const { return DynamicBuffer<T>(reinterpret_cast<BufferHeader*>(Base + size_t(i) * Stride)); }
};

// Visits the entities of one chunk. Inlined into the caller's loop, where the job is a local
// copy: the compiler then keeps the job's fields in registers instead of reloading them for every
// entity. A query without enableable terms visits every entity without building a mask; a
// filtered one walks the runs of set bits, so that a run is a plain loop the compiler can
// vectorise like the unfiltered one.
template <class F, class... P, size_t... I>
[[gnu::always_inline]] inline void RunChunkEntities(F& f, const MatchedArchetype& match, Chunk& chunk, int chunkIndex,
                                                    std::tuple<P...>*, std::index_sequence<I...>) {
    const int count = chunk.Count;
    if (!match.NeedsFilter) {
        const std::tuple<ParamBinder<P>...> binders{ParamBinder<P>(*match.Arch, chunk, chunkIndex)...};
        for (int i = 0; i < count; ++i) f(std::get<I>(binders).Get(i)...);
        return;
    }
    const ChunkMask mask = match.Mask(chunk);
    // Checked before the binders are built, so a chunk with nothing selected costs only its mask.
    if (mask.IsEmpty()) return;
    const std::tuple<ParamBinder<P>...> binders{ParamBinder<P>(*match.Arch, chunk, chunkIndex)...};
    for (int w = 0; w < ChunkMask::WordCount(count); ++w) {
        // The expression bits & ~(bits << 1) keeps the lowest bit of each run, so its popcount is
        // the number of runs, and the test picks the bitwise loop when runs average fewer than 4
        // entities. For 0b1110111 that is 2 runs over 6 bits, 8 > 6, so bit by bit; for 0xFF it is
        // 4 > 8, so as a run.
        uint64_t bits = mask.Words[w];
        // Short runs (every other entity, say) cost less bit by bit.
        if (bits != ~0ull && 4 * std::popcount(bits & ~(bits << 1)) > std::popcount(bits)) {
            while (bits) {
                const int i = w * 64 + std::countr_zero(bits);
                f(std::get<I>(binders).Get(i)...);
                // Clears the lowest set bit, the one just visited.
                bits &= bits - 1;
            }
            continue;
        }
        while (bits) {
            const int first = std::countr_zero(bits);
            // The right shift brings in zeros at the top, so a run is measured within its own
            // word; one that crosses into the next word is visited as two loops. For 0b01110110,
            // first is 1 and length 2: entities 1 and 2 are visited and 0b01110000 remains.
            const int length = std::countr_one(bits >> first);
            const int begin = w * 64 + first;
            const int end = begin + length;
            for (int i = begin; i < end; ++i) f(std::get<I>(binders).Get(i)...);
            // Shifting a 64-bit value by 64 is undefined, so a run that reaches bit 63 (first 60,
            // length 4) ends the word explicitly.
            bits = length + first >= 64 ? 0 : bits & (~0ull << (first + length));
        }
    }
}

template <class... P>
void AddParamTypes(EntityQueryDesc& desc, std::tuple<P...>*) {
    auto add = [&](TypeIndex type) {
        // A type already named by another term keeps that term: a T& parameter together with
        // WithDisabled<T>() must not also require T to be enabled. The same check adds a type used
        // by two parameters only once.
        if (type >= 0 && !desc.Mentions(type)) desc.All.push_back(type);
    };
    (add(ParamBinder<P>::Type()), ...);
}

// Keeps structural changes out while a query iterates.
struct IterationScope {
    EntityManager& Manager;
    explicit IterationScope(EntityManager& manager) : Manager(manager) { Manager.BeginIteration(); }
    // Runs during unwinding too, so a callback that throws does not leave the manager in its
    // iterating state.
    ~IterationScope() { Manager.EndIteration(); }
};

}  // namespace Detail

template <class F>
[[gnu::always_inline]] inline void EntityQuery::RunEntities(F& f, const ChunkRef& ref, int chunkIndex) const {
    using Args = typename Detail::LambdaArgs<F>::Tuple;
    // The null tuple pointer is never dereferenced; it only lets the parameter types be deduced.
    Detail::RunChunkEntities(f, *ref.Match, *ref.Target, chunkIndex, static_cast<Args*>(nullptr),
                             std::make_index_sequence<std::tuple_size_v<Args>>());
}

template <class F>
void EntityQuery::ForEach(F&& f) const {
    // Work on a copy, as scheduled jobs do: the compiler then knows that component writes cannot
    // change the job's own fields, and keeps them in registers.
    std::remove_cvref_t<F> job(std::forward<F>(f));
    Detail::IterationScope scope(*_manager);
    // Gathered inside the scope, so that no structural change can come between collecting the
    // chunk references and using them.
    const std::vector<ChunkRef> chunks = GatherChunks();
    for (int i = 0; i < int(chunks.size()); ++i) RunEntities(job, chunks[size_t(i)], i);
}

template <class F>
JobHandle EntityQuery::Schedule(F f) const {
    // ForEach copies the job again, so changes to fields the job holds by value are lost; results
    // must leave through references or pointers.
    ForEach(f);
    return {};
}

template <class F>
JobHandle EntityQuery::ScheduleParallel(F f) const {
    Detail::IterationScope scope(*_manager);
    const std::vector<ChunkRef> chunks = GatherChunks();
    tbb::parallel_for(tbb::blocked_range<int>(0, int(chunks.size())), [&](const tbb::blocked_range<int>& range) {
        // One copy per range, not per thread or per job, so a counter held by value is partial and
        // discarded. Anything captured by reference is shared by concurrent ranges.
        F local = f;
        // The index is the place in the gathered list, so a chunk's sort key does not depend on
        // which thread runs it. parallel_for blocks until all ranges finish, which keeps chunks
        // and scope alive for them.
        for (int i = range.begin(); i != range.end(); ++i) RunEntities(local, chunks[size_t(i)], i);
    });
    return {};
}

template <class F>
void EntityQuery::ForEachChunk(F&& f) const {
    Detail::IterationScope scope(*_manager);
    int chunkIndex = 0;
    for (const MatchedArchetype& match : _data->Matches) {
        for (Chunk* chunk : match.Arch->Chunks()) {
            const ChunkMask mask = match.Mask(*chunk);
            // Chunks whose mask is empty are passed too and use up an index, so the callback has
            // to consult the mask itself. Unlike in ForEach, f is the caller's own object and
            // keeps its state between chunks.
            f(ArchetypeChunk(match.Arch, chunk), chunkIndex, mask);
            ++chunkIndex;
        }
    }
}

template <class F>
JobHandle EntityQuery::ScheduleChunks(F f) const {
    ForEachChunk(f);
    return {};
}

template <class F>
JobHandle EntityQuery::ScheduleParallelChunks(F f) const {
    Detail::IterationScope scope(*_manager);
    const std::vector<ChunkRef> chunks = GatherChunks();
    tbb::parallel_for(tbb::blocked_range<int>(0, int(chunks.size())), [&](const tbb::blocked_range<int>& range) {
        F local = f;
        for (int i = range.begin(); i != range.end(); ++i) {
            const ChunkRef& ref = chunks[size_t(i)];
            // The mask is computed on the worker, just before the call, and handed over even when
            // it selects nothing.
            local(ArchetypeChunk(ref.Match->Arch, ref.Target), i, ref.Match->Mask(*ref.Target));
        }
    });
    return {};
}

template <ValueComponent T>
std::vector<T> EntityQuery::ToComponentDataArray() const {
    std::vector<T> values;
    values.reserve(size_t(CalculateEntityCount()));
    // Values come out in chunk order, then by position within the chunk. The query has to require
    // T, or binding the parameter throws.
    ForEach([&](const T& value) { values.push_back(value); });
    return values;
}

template <ValueComponent T>
T EntityQuery::GetSingleton() const {
    return _manager->GetComponentData<T>(GetSingletonEntity());
}

template <ValueComponent T>
void EntityQuery::SetSingleton(const T& value) const {
    _manager->SetComponentData<T>(GetSingletonEntity(), value);
}

template <class F>
EntityQuery QueryBuilder::BuildFor() {
    // Extending a copy leaves the builder's own description without this lambda's types, so it can
    // build again for a different lambda.
    EntityQueryDesc desc = _desc;
    using Args = typename Detail::LambdaArgs<F>::Tuple;
    Detail::AddParamTypes(desc, static_cast<Args*>(nullptr));
    return _manager->CreateEntityQuery(std::move(desc));
}

}  // namespace Velmora::Ecs
