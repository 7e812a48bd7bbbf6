/*
 * Keeps entities in chunks grouped by archetype, the exact set of component types, and creates,
 * moves, copies or destroys them as that set changes. _records maps an entity's index to its
 * chunk, slot and version; a handle counts only while its version matches, and freed indices wait
 * in _freeIndices for reuse. Adding or removing a component, or leaving remains, takes an
 * archetype edge (a target and a prepared plan) and goes through MoveEntity. Closing a gap in a
 * chunk can shift another entity, whose record must then be corrected. Public structural calls run
 * CheckStructural before they touch a chunk. Queries are cached by normalized description and are
 * offered existing and later archetypes.
 */
#include "engine/ecs/EntityManager.h"

#include <algorithm>

namespace Velmora::Ecs {

namespace {

std::string Name(TypeIndex type) { return TypeManager::GetInfo(type).Name; }

// What a copy must not inherit from its source: a copy is neither a template nor remains, and
// cleanup components stay with the original. InstanceEdge leaves these types out of the target
// archetype.
bool DropForInstance(TypeIndex type) {
    return type == TypeOf<TemplateTag>() || type == TypeOf<RemainsTag>() || TypeManager::GetInfo(type).IsCleanup;
}

// The result depends on order, so the list must be sorted and free of repeats, or one set of types
// would get several hashes. Collisions do no harm, because GetOrCreateArchetype compares the full
// lists.
uint64_t HashTypes(std::span<const TypeIndex> sortedTypes) {
    uint64_t hash = 0x9E3779B97F4A7C15ull ^ sortedTypes.size();
    for (TypeIndex type : sortedTypes) hash = (hash ^ uint64_t(uint32_t(type))) * 0x100000001B3ull;
    return hash;
}

// Room for `more` elements that keeps the vector's doubling: reserving exactly what one call
// needs makes every later call of a loop (one copy or one create at a time) reallocate, and the
// loop quadratic.
template <class T>
void ReserveMore(std::vector<T>& values, size_t more) {
    const size_t needed = values.size() + more;
    // With size 100 and capacity 100, one more element reserves 200, while 300 more reserve 400.
    if (needed > values.capacity()) values.reserve(std::max(needed, 2 * values.capacity()));
}

// Sorted, without repeats, on the stack for the usual short lists.
class SortedTypes {
public:
    explicit SortedTypes(std::span<const TypeIndex> types) {
        if (types.size() > Inline) _heap.assign(types.begin(), types.end());
        TypeIndex* begin = types.size() > Inline ? _heap.data() : _inline;
        if (types.size() <= Inline) std::copy(types.begin(), types.end(), _inline);
        TypeIndex* end = begin + types.size();
        // An insertion sort, cheap on short lists. Starting at begin + (begin != end) keeps i
        // within an empty list. {5, 2, 5} is sorted to {2, 5, 5}, of which unique keeps {2, 5}.
        for (TypeIndex* i = begin + (begin != end); i < end; ++i)
            for (TypeIndex* j = i; j > begin && *j < *(j - 1); --j) std::swap(*j, *(j - 1));
        _types = {begin, size_t(std::unique(begin, end) - begin)};
    }
    // The span points into this object (_inline or _heap), so it must not outlive the object, and
    // a copied object would still refer to the first one's storage.
    std::span<const TypeIndex> Get() const { return _types; }

private:
    static constexpr size_t Inline = 32;
    TypeIndex _inline[Inline];
    std::vector<TypeIndex> _heap;
    std::span<const TypeIndex> _types;
};

}  // namespace

EntityManager::EntityManager() {
    // Slot 0 is never handed out, so the default Entity{} is always null.
    _records.push_back(EntityRecord{nullptr, 0, 1});
    // Entities created without any types live in this empty archetype.
    GetOrCreateArchetype({});
}

EntityManager::~EntityManager() = default;

// --- Archetypes ---------------------------------------------------------------------------------

Archetype* EntityManager::GetOrCreateArchetype(std::span<const TypeIndex> sortedTypes) {
    // Sets of types whose hashes collide share one list, so a match is decided by comparing the
    // types themselves.
    std::vector<Archetype*>& sameHash = _archetypesByHash[HashTypes(sortedTypes)];
    for (Archetype* archetype : sameHash)
        if (std::ranges::equal(archetype->Types(), sortedTypes)) return archetype;
    auto archetype = std::make_unique<Archetype>(std::vector<TypeIndex>(sortedTypes.begin(), sortedTypes.end()));
    Archetype* raw = archetype.get();
    _archetypeStore.push_back(std::move(archetype));
    sameHash.push_back(raw);
    _archetypeOrder.push_back(raw);
    // Queries made earlier must be offered the new archetype here, or they would miss its
    // entities. CreateEntityQuery handles the opposite case, a new query over old archetypes.
    for (QueryData* query : _queryOrder) query->Consider(raw);
    return raw;
}

Archetype* EntityManager::ArchetypeFor(std::span<const TypeIndex> types) {
    const SortedTypes sorted(types);
    // Creating with the same types again and again skips the hash and the map lookup. The kept
    // pointer stays good because _archetypeStore owns the archetype through a unique_ptr, so
    // growth of the store does not move it.
    if (_lastCreated && std::ranges::equal(_lastCreated->Types(), sorted.Get())) return _lastCreated;
    _lastCreated = GetOrCreateArchetype(sorted.Get());
    return _lastCreated;
}

// The edges are found inline and made out of line: a loop adding or removing one type takes
// the first way every time but the first.
inline Archetype::Edge& EntityManager::EdgeWith(Archetype* from, TypeIndex type) {
    if (Archetype::Edge* edge = from->AddEdges.Find(type)) return *edge;
    return NewEdgeWith(from, type);
}

inline Archetype::Edge& EntityManager::EdgeWithout(Archetype* from, TypeIndex type) {
    if (Archetype::Edge* edge = from->RemoveEdges.Find(type)) return *edge;
    return NewEdgeWithout(from, type);
}

// The type must be absent from the source, or the new list would hold it twice. Inserting at
// upper_bound keeps the list sorted: 4 added to {2, 7} gives {2, 4, 7}.
Archetype::Edge& EntityManager::NewEdgeWith(Archetype* from, TypeIndex type) {
    std::vector<TypeIndex> types = from->Types();
    types.insert(std::upper_bound(types.begin(), types.end(), type), type);
    Archetype* to = GetOrCreateArchetype(types);
    return from->AddEdges.Insert(type, {to, from->PlanMoveTo(*to)});
}

// The type must be present: find would otherwise return end(), which erase does not accept.
// RemoveComponent checks this before it asks for the edge.
Archetype::Edge& EntityManager::NewEdgeWithout(Archetype* from, TypeIndex type) {
    std::vector<TypeIndex> types = from->Types();
    types.erase(std::find(types.begin(), types.end(), type));
    Archetype* to = GetOrCreateArchetype(types);
    return from->RemoveEdges.Insert(type, {to, from->PlanMoveTo(*to)});
}

// Made on first use and then kept with the source archetype. It holds a copy plan rather than a
// move plan, since the source keeps its values, and it sits behind a pointer, so Instantiate can
// hold its address while copying.
Archetype::Edge& EntityManager::InstanceEdge(Archetype* from) {
    if (!from->InstanceEdge) {
        std::vector<TypeIndex> types;
        for (TypeIndex t : from->Types())
            if (!DropForInstance(t)) types.push_back(t);
        Archetype* to = GetOrCreateArchetype(types);
        from->InstanceEdge = std::make_unique<Archetype::Edge>(Archetype::Edge{to, from->PlanCopyTo(*to)});
    }
    return *from->InstanceEdge;
}

// The archetype a destroyed entity moves to: its cleanup components, those kept with remains, and
// RemainsTag. The tag is appended last, so the list is sorted again before GetOrCreateArchetype
// sees it.
Archetype::Edge& EntityManager::RemainsEdge(Archetype* from) {
    if (!from->RemainsEdge) {
        std::vector<TypeIndex> kept;
        for (TypeIndex t : from->Types())
            if (TypeManager::GetInfo(t).IsCleanup || TypeManager::GetInfo(t).IsKeptWithRemains) kept.push_back(t);
        kept.push_back(TypeOf<RemainsTag>());
        std::sort(kept.begin(), kept.end());
        Archetype* to = GetOrCreateArchetype(kept);
        from->RemainsEdge = std::make_unique<Archetype::Edge>(Archetype::Edge{to, from->PlanMoveTo(*to)});
    }
    return *from->RemainsEdge;
}

Archetype* EntityManager::ArchetypeOf(Entity entity) const {
    const EntityRecord* record = Locate(entity);
    return record ? record->InChunk->Owner : nullptr;
}

// --- Entities -----------------------------------------------------------------------------------

void EntityManager::FailStructural(const char* operation) {
    throw EcsError(std::string(operation) +
                       ": structural changes are not allowed while a query iterates; record them in an "
                       "EntityCommandBuffer");
}

// The index freed last is reused first, with the version that freeing raised, so old handles to it
// do not match. The call may grow _records, so take references into it only afterwards.
[[gnu::always_inline]] inline int32_t EntityManager::TakeIndex() {
    if (!_freeIndices.empty()) {
        const int32_t index = _freeIndices.back();
        _freeIndices.pop_back();
        return index;
    }
    _records.push_back(EntityRecord{});
    return int32_t(_records.size() - 1);
}

// Gives the entity a slot and a record but leaves the component values to the caller: CreateEntity
// constructs defaults, InstantiateGroup copies from a source.
[[gnu::always_inline]] inline Entity EntityManager::AllocateEntity(Archetype* archetype) {
    const int32_t index = TakeIndex();
    EntityRecord& record = _records[size_t(index)];
    const Entity entity{index, record.Version};
    auto [chunk, slot] = archetype->Allocate(entity);
    record.InChunk = chunk;
    record.IndexInChunk = slot;
    ++_liveCount;
    return entity;
}

// Works run by run, each run being consecutive slots of one chunk: 1000 entities might come as
// runs of 400, 400 and 200. A count of zero or less creates nothing, and max keeps a negative one
// from becoming a huge size_t.
void EntityManager::CreateInArchetype(Archetype* archetype, int count, std::vector<Entity>* out) {
    if (out) ReserveMore(*out, size_t(std::max(count, 0)));
    if (count > 0 && _freeIndices.empty()) ReserveMore(_records, size_t(count));
    for (int left = count; left > 0;) {
        const Archetype::Run run = archetype->AllocateRun(left);
        for (int i = 0; i < run.Count; ++i) {
            const int32_t index = TakeIndex();
            EntityRecord& record = _records[size_t(index)];
            record.InChunk = run.In;
            record.IndexInChunk = run.First + i;
            const Entity entity{index, record.Version};
            run.In->Ids[run.First + i] = entity;
            if (out) out->push_back(entity);
        }
        archetype->ConstructDefaults(*run.In, run.First, run.Count);
        _liveCount += run.Count;
        left -= run.Count;
    }
}

Entity EntityManager::CreateEntity(std::span<const TypeIndex> types) {
    CheckStructural("CreateEntity");
    Archetype* archetype = ArchetypeFor(types);
    const Entity entity = AllocateEntity(archetype);
    const EntityRecord& record = _records[size_t(entity.Index)];
    archetype->ConstructDefaults(*record.InChunk, record.IndexInChunk, 1);
    return entity;
}

void EntityManager::CreateEntities(std::span<const TypeIndex> types, int count, std::vector<Entity>* out) {
    CheckStructural("CreateEntity");
    CreateInArchetype(ArchetypeFor(types), count, out);
}

// The order matters: the new slot is taken and the values moved while the old slot still stands,
// and only then is the gap closed. RemoveHole names the entity that filled the gap, or a null one
// if none did, and that entity's record gets the old slot. The version stays the same, so handles
// to the moved entity remain valid.
void EntityManager::MoveEntity(Entity entity, const Archetype::Edge& edge) {
    EntityRecord& record = _records[size_t(entity.Index)];
    Chunk* fromChunk = record.InChunk;
    Archetype* from = fromChunk->Owner;
    const int fromIndex = record.IndexInChunk;
    auto [dstChunk, dstIndex] = edge.To->Allocate(entity);
    Archetype::Move(edge.Plan, *fromChunk, fromIndex, *dstChunk, dstIndex);
    const Entity moved = from->RemoveHole(*fromChunk, fromIndex);
    if (!moved.IsNull()) _records[size_t(moved.Index)].IndexInChunk = fromIndex;
    record.InChunk = dstChunk;
    record.IndexInChunk = dstIndex;
}

// Ends the entity for good, leaving no remains. Its values are destroyed while the slot is still
// its own, before RemoveHole can put another entity there.
void EntityManager::FreeEntity(Entity entity) {
    EntityRecord& record = _records[size_t(entity.Index)];
    Archetype* archetype = record.InChunk->Owner;
    archetype->DestroyValues(*record.InChunk, record.IndexInChunk);
    const Entity moved = archetype->RemoveHole(*record.InChunk, record.IndexInChunk);
    // Reads the freed entity's slot from its record, so this must come before the record is
    // cleared.
    if (!moved.IsNull()) _records[size_t(moved.Index)].IndexInChunk = record.IndexInChunk;
    record.InChunk = nullptr;
    record.IndexInChunk = 0;
    // Handles to the old entity no longer match from here on, even after the index is handed out
    // again.
    ++record.Version;
    _freeIndices.push_back(entity.Index);
    --_liveCount;
}

// The entity must exist, as the archetype is used without a null check. Remains are left alone:
// they go when RemoveComponent takes their last cleanup component, or through
// DestroyEntityAndRemains.
void EntityManager::DestroyOne(Entity entity) {
    Archetype* archetype = ArchetypeOf(entity);
    if (archetype->IsRemains()) return;
    if (!archetype->HasCleanup()) {
        FreeEntity(entity);
        return;
    }
    MoveEntity(entity, RemainsEdge(archetype));
}

void EntityManager::DestroyEntity(Entity entity) {
    CheckStructural("DestroyEntity");
    if (!Exists(entity)) throw EcsError("DestroyEntity: " + entity.ToString() + " does not exist");
    if (HasComponent<LinkedEntityGroup>(entity)) {
        const auto group = GetBuffer<LinkedEntityGroup>(entity);
        // The links are copied out first, because destroying the members moves chunk data and can
        // remove the buffer being read.
        std::vector<Entity> members;
        members.reserve(size_t(group.Length()));
        for (const LinkedEntityGroup& link : group) members.push_back(link.Value);
        if (std::find(members.begin(), members.end(), entity) == members.end()) members.push_back(entity);
        // Checked again for each member, since the group may name entities that are already gone
        // or name one twice.
        for (Entity member : members)
            if (Exists(member)) DestroyOne(member);
        return;
    }
    DestroyOne(entity);
}

// Frees the members directly, so cleanup components go too. A group that lists its own root puts
// it in the list twice; the second time Exists is false and it is skipped.
void EntityManager::DestroyEntityAndRemains(Entity entity) {
    CheckStructural("DestroyEntityAndRemains");
    if (!Exists(entity)) throw EcsError("DestroyEntityAndRemains: " + entity.ToString() + " does not exist");
    std::vector<Entity> members{entity};
    if (HasComponent<LinkedEntityGroup>(entity))
        for (const LinkedEntityGroup& link : GetBuffer<LinkedEntityGroup>(entity)) members.push_back(link.Value);
    for (Entity member : members)
        if (Exists(member)) FreeEntity(member);
}

void EntityManager::DestroyEntities(std::span<const Entity> entities) {
    ReserveMore(_freeIndices, entities.size());
    for (Entity e : entities) {
        // Unlike DestroyEntity, this skips null, dead and repeated entities without an error. A
        // repeat is recognized because MarkDying has already cleared InChunk and raised the
        // version.
        if (e.Index < 0 || e.Index >= int(_records.size())) continue;
        EntityRecord& record = _records[size_t(e.Index)];
        if (!record.InChunk || record.Version != e.Version) continue;
        // Checked only once a live entity turns up, so a list with none never throws.
        CheckStructural("DestroyEntity");
        // Entities that reach others (linked groups) or leave remains go the one-at-a-time way,
        // after the slots gathered so far are gone, so that they see the world as it would be.
        if (!record.InChunk->Owner->IsPlainToDestroy()) {
            FlushPending();
            DestroyEntity(e);
            continue;
        }
        MarkDying(e, record);
    }
    FlushPending();
}

// The entity stops existing at once, but its slot stays in the chunk until FlushPending.
// PendingSlot is the chunk's position in _pending, negative when it has no entry, so finding the
// entry takes no search.
void EntityManager::MarkDying(Entity entity, EntityRecord& record) {
    Chunk* chunk = record.InChunk;
    if (chunk->PendingSlot < 0) {
        chunk->PendingSlot = int(_pending.size());
        _pending.push_back({chunk, {}, 0});
    }
    PendingChunk& pending = _pending[size_t(chunk->PendingSlot)];
    const int index = record.IndexInChunk;
    // One bit per slot: slot 70 is bit 6 of word 1.
    pending.Dying.Words[index >> 6] |= 1ull << (index & 63);
    ++pending.Count;
    if (chunk->Owner->HasNonTrivial()) chunk->Owner->DestroyValues(*chunk, index);
    record.InChunk = nullptr;
    record.IndexInChunk = 0;
    ++record.Version;
    _freeIndices.push_back(entity.Index);
    --_liveCount;
}

// Closes the gaps of each chunk in one go, and the callback corrects the record of each entity
// that moved. Until this runs the chunks still hold slots of dead entities, so it must come before
// other work on them. PendingSlot returns to -1 so that a later batch opens a new entry.
void EntityManager::FlushPending() {
    for (PendingChunk& pending : _pending) {
        pending.Target->PendingSlot = -1;
        pending.Target->Owner->RemoveSlots(*pending.Target, pending.Dying, pending.Count,
                                           [this](Entity moved, int index) { _records[size_t(moved.Index)].IndexInChunk = index; });
    }
    _pending.clear();
}

void EntityManager::InstantiateGroup(std::span<const Entity> group, std::span<const InstanceSource> sources,
                                     std::span<Entity> clones) {
    // References are remapped only after the whole group is cloned, since a member may refer to
    // one further along whose clone does not exist yet.
    for (size_t i = 0; i < group.size(); ++i) {
        clones[i] = AllocateEntity(sources[i].Edge->To);
        const EntityRecord& to = _records[size_t(clones[i].Index)];
        Archetype::Copy(sources[i].Edge->Plan, *sources[i].From, sources[i].Index, *to.InChunk, to.IndexInChunk);
    }
    RemapCopies(group, clones);
}

void EntityManager::InstantiateRun(std::span<const InstanceSource> sources, std::span<const InstanceTarget> targets,
                                   int count, std::span<Entity> clones) {
    // On the stack for the usual few targets.
    Archetype::Run inlineRuns[8];
    std::vector<Archetype::Run> heapRuns(targets.size() > std::size(inlineRuns) ? targets.size() : 0);
    Archetype::Run* runs = heapRuns.empty() ? inlineRuns : heapRuns.data();
    // The caller chooses count so that this block fits in one chunk of every target. Stride is how
    // many slots one copy takes there: 3 copies with a stride of 2 need 6 slots.
    for (size_t t = 0; t < targets.size(); ++t) runs[t] = targets[t].To->AllocateRun(count * targets[t].Stride);
    // Indices are handed out copy by copy, in group order, as TakeIndex would hand them to copies
    // made one at a time: the last freed first, then new ones; the records grow once.
    const size_t made = clones.size();
    const size_t reused = std::min(made, _freeIndices.size());
    const int32_t* freed = _freeIndices.data() + _freeIndices.size();
    const int32_t firstNew = int32_t(_records.size());
    _records.resize(_records.size() + made - reused);
    Entity* clone = clones.data();
    for (int n = 0; n < count; ++n) {
        for (const InstanceSource& source : sources) {
            const Archetype::Run& run = runs[source.Target];
            // With First 10, a stride of 2 and offset 1, copy 3 lands in slot 10 + 3 * 2 + 1 = 17.
            const int slot = run.First + n * targets[size_t(source.Target)].Stride + source.Offset;
            const size_t taken = size_t(clone - clones.data());
            // With free indices {4, 9} and 50 records so far, three clones get 9, 4 and 50.
            const int32_t index = taken < reused ? *(freed - 1 - taken) : firstNew + int32_t(taken - reused);
            EntityRecord& record = _records[size_t(index)];
            record.InChunk = run.In;
            record.IndexInChunk = slot;
            *clone = Entity{index, record.Version};
            run.In->Ids[slot] = *clone++;
        }
    }
    // Shortened only now, because the loop above reads the freed indices through a pointer into
    // this vector.
    _freeIndices.resize(_freeIndices.size() - reused);
    _liveCount += count * int(sources.size());
    for (const InstanceSource& source : sources) {
        const Archetype::Run& run = runs[source.Target];
        Archetype::CopyToSlots(source.Edge->Plan, *source.From, source.Index, *run.In, run.First + source.Offset, count,
                               targets[size_t(source.Target)].Stride);
    }
}

void EntityManager::RemapCopies(std::span<const Entity> group, std::span<const Entity> clones) {
    for (size_t i = 0; i < group.size(); ++i) {
        const EntityRecord& record = _records[size_t(clones[i].Index)];
        for (const Archetype::RemapColumn& column : record.InChunk->Owner->RemapColumns())
            column.RemapToCopies(record.InChunk->Data + column.Offset + size_t(record.IndexInChunk) * column.Size, 0, 1,
                                 group, clones.data());
    }
}

// The run's counterpart of RemapCopies. Clones are stored copy by copy, so clones[i] is source i's
// clone in the first copy, and the later ones follow in the same chunk, Stride slots apart. With a
// stride of 2 and a component of 8 bytes, that is a step of 16 bytes.
void EntityManager::RemapRun(std::span<const Entity> group, std::span<const InstanceSource> sources,
                             std::span<const InstanceTarget> targets, std::span<const Entity> clones) {
    const int count = int(clones.size() / group.size());
    for (const InstanceSource& source : sources) {
        const EntityRecord& first = _records[size_t(clones[size_t(&source - sources.data())].Index)];
        const size_t stride = size_t(targets[size_t(source.Target)].Stride);
        for (const Archetype::RemapColumn& column : source.Edge->To->RemapColumns())
            column.RemapToCopies(first.InChunk->Data + column.Offset + size_t(first.IndexInChunk) * column.Size,
                                 stride * column.Size, count, group, clones.data());
    }
}

Entity EntityManager::Instantiate(Entity source) {
    std::vector<Entity> out;
    Instantiate(source, 1, out);
    return out.front();
}

void EntityManager::Instantiate(Entity source, int count, std::vector<Entity>& out) {
    CheckStructural("Instantiate");
    if (!Exists(source)) throw EcsError("Instantiate: " + source.ToString() + " does not exist");
    std::vector<Entity> group;
    if (HasComponent<LinkedEntityGroup>(source)) {
        for (const LinkedEntityGroup& link : GetBuffer<LinkedEntityGroup>(source)) group.push_back(link.Value);
        // The source goes first, so that the first clone of each copy is the one to return. The
        // rotation keeps the order of the others: for source 7, {3, 5, 7, 9} becomes {7, 3, 5, 9}.
        auto self = std::find(group.begin(), group.end(), source);
        if (self == group.end()) group.insert(group.begin(), source);
        else std::rotate(group.begin(), self, self + 1);
    } else {
        group.push_back(source);
    }
    // Checked up front: a half-made copy would hold a group that still names the template's members.
    for (Entity member : group)
        if (!Exists(member)) throw EcsError("Instantiate: linked " + member.ToString() + " does not exist");
    // The members stay where they are while copies are made (copies only ever go into chunks with
    // room), so where they live and how they copy is worked out once for all the copies.
    std::vector<InstanceSource> sources;
    sources.reserve(group.size());
    for (Entity member : group) {
        const EntityRecord& record = _records[size_t(member.Index)];
        sources.push_back({record.InChunk, record.IndexInChunk, &InstanceEdge(record.InChunk->Owner)});
    }
    const size_t made = group.size() * size_t(std::max(count, 0));
    // Only the clones beyond the free indices need new records: 10 clones with 4 free indices
    // reserve room for 6.
    if (made > _freeIndices.size()) ReserveMore(_records, made - _freeIndices.size());
    ReserveMore(out, size_t(std::max(count, 0)));
    std::vector<Entity> clones(group.size());
    if (count == 1) {
        InstantiateGroup(group, sources, clones);
        out.push_back(clones.front());
        return;
    }
    std::vector<InstanceTarget> targets;
    // Members whose copies share an archetype share a target and get successive offsets in it. For
    // three members, two of them alike, the pair gets offsets 0 and 1 in a target of stride 2, and
    // the third gets offset 0 in a target of stride 1.
    for (InstanceSource& source : sources) {
        auto target = std::find_if(targets.begin(), targets.end(), [&](const InstanceTarget& t) { return t.To == source.Edge->To; });
        if (target == targets.end()) target = targets.insert(targets.end(), {source.Edge->To, 0});
        source.Target = int(target - targets.begin());
        source.Offset = target->Stride++;
    }
    // Copies are made as many at a time as every target's next chunk has room for, which lands
    // each copy in the slot, and gives it the entities, that making them one at a time would.
    // A copy that a chunk end would split is made on its own, as is a lone copy.
    for (int done = 0; done < count;) {
        int run = count - done;
        // Room for 7 at stride 2 allows 3 whole copies, even if another target could take 5. Room
        // for 1 at stride 2 gives 0, which means the next copy crosses a chunk end.
        for (const InstanceTarget& target : targets) run = std::min(run, target.To->RoomInNextRun() / target.Stride);
        clones.resize(group.size() * size_t(std::max(run, 1)));
        if (run <= 1) {
            InstantiateGroup(group, sources, clones);
            run = 1;
        } else {
            InstantiateRun(sources, targets, run, clones);
            RemapRun(group, sources, targets, clones);
        }
        // Steps from one copy's root to the next, so out receives only the roots and not their
        // linked members.
        for (size_t i = 0; i < clones.size(); i += group.size()) out.push_back(clones[i]);
        done += run;
    }
}

std::string EntityManager::Describe(Entity entity) const {
    Archetype* archetype = ArchetypeOf(entity);
    if (!archetype) return entity.ToString() + " (does not exist)";
    std::string text = entity.ToString() + " [";
    for (size_t i = 0; i < archetype->Types().size(); ++i) text += (i ? ", " : "") + Name(archetype->Types()[i]);
    return text + "]";
}

// --- Components ---------------------------------------------------------------------------------

bool EntityManager::HasComponent(Entity entity, TypeIndex type) const {
    Archetype* archetype = ArchetypeOf(entity);
    return archetype && archetype->Has(type);
}

bool EntityManager::AddComponent(Entity entity, TypeIndex type) {
    CheckStructural("AddComponent");
    Archetype* archetype = ArchetypeOf(entity);
    if (!archetype) throw EcsError("AddComponent: " + entity.ToString() + " does not exist (component " + Name(type) + ")");
    // Returns false and leaves the existing value untouched; callers can tell from the result
    // whether the entity moved.
    if (archetype->Has(type)) return false;
    if (archetype->IsRemains() && !TypeManager::GetInfo(type).IsCleanup)
        throw EcsError("AddComponent: " + entity.ToString() + " has been destroyed; only cleanup components can be added to its remains (component " + Name(type) + ")");
    MoveEntity(entity, EdgeWith(archetype, type));
    return true;
}

bool EntityManager::RemoveComponent(Entity entity, TypeIndex type) {
    CheckStructural("RemoveComponent");
    Archetype* archetype = ArchetypeOf(entity);
    if (!archetype) throw EcsError("RemoveComponent: " + entity.ToString() + " does not exist (component " + Name(type) + ")");
    if (!archetype->Has(type)) return false;
    const Archetype::Edge& edge = EdgeWithout(archetype, type);
    // Remains last only as long as they have a cleanup component. Removing the last one frees the
    // entity, along with any components that were merely kept with the remains.
    if (edge.To->IsRemains() && !edge.To->HasCleanup()) FreeEntity(entity);
    else MoveEntity(entity, edge);
    return true;
}

// Null can mean three things: the entity is gone, it lacks the component, or the component is a
// tag with no data. A pointer that is returned holds only until a structural change moves the
// entity or fills its slot.
void* EntityManager::TryComponentPtr(Entity entity, TypeIndex type) const {
    const EntityRecord* record = Locate(entity);
    if (!record) return nullptr;
    const Archetype* archetype = record->InChunk->Owner;
    const int pos = archetype->IndexOf(type);
    if (pos < 0 || archetype->ColumnStride(pos) == 0) return nullptr;
    return archetype->Column(*record->InChunk, pos) + size_t(record->IndexInChunk) * archetype->ColumnStride(pos);
}

void* EntityManager::ComponentPtr(Entity entity, TypeIndex type, const char* operation) const {
    const EntityRecord* record = Locate(entity);
    if (!record) throw EcsError(std::string(operation) + ": " + entity.ToString() + " does not exist (component " + Name(type) + ")");
    const Archetype* archetype = record->InChunk->Owner;
    const int pos = archetype->IndexOf(type);
    if (pos < 0) throw EcsError(std::string(operation) + ": " + entity.ToString() + " has no component " + Name(type));
    // Tags have no column to point into, yet the caller still gets a pointer that is not null.
    // This storage is shared by all tags and entities, so nothing kept there belongs to one of
    // them.
    static std::byte tagStorage[16];
    if (archetype->ColumnStride(pos) == 0) return tagStorage;
    return archetype->Column(*record->InChunk, pos) + size_t(record->IndexInChunk) * archetype->ColumnStride(pos);
}

bool EntityManager::IsComponentEnabled(Entity entity, TypeIndex type) const {
    const EntityRecord* record = Locate(entity);
    if (!record) throw EcsError("IsComponentEnabled: " + entity.ToString() + " does not exist (component " + Name(type) + ")");
    const Archetype* archetype = record->InChunk->Owner;
    const int pos = archetype->IndexOf(type);
    if (pos < 0) throw EcsError("IsComponentEnabled: " + entity.ToString() + " has no component " + Name(type));
    const uint64_t* words = archetype->EnabledWords(*record->InChunk, pos);
    // A component without enabled bits counts as enabled, whereas SetComponentEnabled throws for
    // it.
    if (!words) return true;
    const int i = record->IndexInChunk;
    return (words[i >> 6] >> (i & 63)) & 1u;
}

// Makes no structural check, because the entity keeps its archetype and slot and only one bit
// changes. Disabling slot 70 clears bit 6 of word 1.
void EntityManager::SetComponentEnabled(Entity entity, TypeIndex type, bool enabled) {
    const EntityRecord* record = Locate(entity);
    if (!record) throw EcsError("SetComponentEnabled: " + entity.ToString() + " does not exist (component " + Name(type) + ")");
    const Archetype* archetype = record->InChunk->Owner;
    const int pos = archetype->IndexOf(type);
    if (pos < 0) throw EcsError("SetComponentEnabled: " + entity.ToString() + " has no component " + Name(type));
    uint64_t* words = archetype->EnabledWords(*record->InChunk, pos);
    if (!words) throw EcsError("SetComponentEnabled: " + Name(type) + " is not an enableable component");
    const int i = record->IndexInChunk;
    if (enabled) words[i >> 6] |= 1ull << (i & 63);
    else words[i >> 6] &= ~(1ull << (i & 63));
}

// --- Singletons and queries ---------------------------------------------------------------------

Entity EntityManager::SingletonEntity(TypeIndex type) {
    // The query built here is found in the cache after the first call, so repeated lookups of one
    // singleton type do not scan the archetypes again.
    EntityQueryDesc desc;
    desc.All.push_back(type);
    return CreateEntityQuery(std::move(desc)).GetSingletonEntity();
}

EntityQuery EntityManager::CreateEntityQuery(EntityQueryDesc desc) {
    // Normalized before the key is made, so that equivalent descriptions can share one QueryData.
    // The key must also be taken before desc is moved into the new query.
    desc.Normalize();
    std::string key = desc.Key();
    if (auto it = _queries.find(key); it != _queries.end()) return EntityQuery(this, it->second.get());
    auto data = std::make_unique<QueryData>(std::move(desc));
    // Offers the query every archetype that exists so far; joining _queryOrder below lets
    // GetOrCreateArchetype offer it the later ones. The raw pointer stays valid when the map
    // grows, because the map holds the data through a unique_ptr.
    for (Archetype* archetype : _archetypeOrder) data->Consider(archetype);
    QueryData* raw = data.get();
    _queries.emplace(std::move(key), std::move(data));
    _queryOrder.push_back(raw);
    return EntityQuery(this, raw);
}

}  // namespace Velmora::Ecs
