#include "engine/ecs/EntityManager.h"

#include <algorithm>

namespace Velmora::Ecs {

namespace {

std::string Name(TypeIndex type) { return TypeManager::GetInfo(type).Name; }

bool DropForInstance(TypeIndex type) {
    return type == TypeOf<TemplateTag>() || type == TypeOf<RemainsTag>() || TypeManager::GetInfo(type).IsCleanup;
}

}  // namespace

EntityManager::EntityManager() {
    // Slot 0 is never handed out, so the default Entity{} is always null.
    _records.push_back(EntityRecord{nullptr, 0, 1});
    GetOrCreateArchetype({});
}

EntityManager::~EntityManager() = default;

// --- Archetypes ---------------------------------------------------------------------------------

Archetype* EntityManager::GetOrCreateArchetype(std::vector<TypeIndex> sortedTypes) {
    auto it = _archetypes.find(sortedTypes);
    if (it != _archetypes.end()) return it->second.get();
    auto archetype = std::make_unique<Archetype>(sortedTypes);
    Archetype* raw = archetype.get();
    _archetypes.emplace(std::move(sortedTypes), std::move(archetype));
    _archetypeOrder.push_back(raw);
    for (QueryData* query : _queryOrder) query->Consider(raw);
    return raw;
}

Archetype* EntityManager::ArchetypeWith(Archetype* from, TypeIndex type) {
    if (auto it = from->AddEdges.find(type); it != from->AddEdges.end()) return it->second;
    std::vector<TypeIndex> types = from->Types();
    types.insert(std::upper_bound(types.begin(), types.end(), type), type);
    Archetype* to = GetOrCreateArchetype(std::move(types));
    from->AddEdges.emplace(type, to);
    return to;
}

Archetype* EntityManager::ArchetypeWithout(Archetype* from, TypeIndex type) {
    if (auto it = from->RemoveEdges.find(type); it != from->RemoveEdges.end()) return it->second;
    std::vector<TypeIndex> types = from->Types();
    types.erase(std::find(types.begin(), types.end(), type));
    Archetype* to = GetOrCreateArchetype(std::move(types));
    from->RemoveEdges.emplace(type, to);
    return to;
}

Archetype* EntityManager::ArchetypeWithoutAll(Archetype* from, bool (*drop)(TypeIndex)) {
    std::vector<TypeIndex> types;
    for (TypeIndex t : from->Types())
        if (!drop(t)) types.push_back(t);
    return GetOrCreateArchetype(std::move(types));
}

Archetype* EntityManager::ArchetypeOf(Entity entity) const {
    const EntityRecord* record = Locate(entity);
    return record ? record->InChunk->Owner : nullptr;
}

// --- Entities -----------------------------------------------------------------------------------

void EntityManager::CheckStructural(const char* operation) const {
    if (_iterationDepth > 0)
        throw EcsError(std::string(operation) +
                       ": structural changes are not allowed while a query iterates; record them in an "
                       "EntityCommandBuffer");
}

Entity EntityManager::AllocateEntity(Archetype* archetype) {
    int32_t index;
    if (!_freeIndices.empty()) {
        index = _freeIndices.back();
        _freeIndices.pop_back();
    } else {
        index = int32_t(_records.size());
        _records.push_back(EntityRecord{});
    }
    const Entity entity{index, _records[size_t(index)].Version};
    auto [chunk, slot] = archetype->Allocate(entity);
    _records[size_t(index)].InChunk = chunk;
    _records[size_t(index)].IndexInChunk = slot;
    ++_liveCount;
    return entity;
}

Entity EntityManager::CreateEntity(std::span<const TypeIndex> types) {
    CheckStructural("CreateEntity");
    std::vector<TypeIndex> sorted(types.begin(), types.end());
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    Archetype* archetype = GetOrCreateArchetype(std::move(sorted));
    const Entity entity = AllocateEntity(archetype);
    const EntityRecord& record = _records[size_t(entity.Index)];
    for (size_t pos = 0; pos < archetype->Types().size(); ++pos) {
        const TypeInfo& info = TypeManager::GetInfo(archetype->Types()[pos]);
        if (!info.IsTag()) info.DefaultConstruct(archetype->Column(*record.InChunk, int(pos)) + size_t(record.IndexInChunk) * info.Size);
    }
    return entity;
}

void EntityManager::CreateEntities(std::span<const TypeIndex> types, int count, std::vector<Entity>* out) {
    if (out) out->reserve(out->size() + size_t(count));
    for (int i = 0; i < count; ++i) {
        const Entity e = CreateEntity(types);
        if (out) out->push_back(e);
    }
}

void EntityManager::MoveEntity(Entity entity, Archetype* to) {
    EntityRecord& record = _records[size_t(entity.Index)];
    Chunk* fromChunk = record.InChunk;
    Archetype* from = fromChunk->Owner;
    const int fromIndex = record.IndexInChunk;
    auto [dstChunk, dstIndex] = to->Allocate(entity);
    from->MoveValuesTo(*fromChunk, fromIndex, *to, *dstChunk, dstIndex);
    const Entity moved = from->RemoveHole(*fromChunk, fromIndex);
    if (!moved.IsNull()) _records[size_t(moved.Index)].IndexInChunk = fromIndex;
    record.InChunk = dstChunk;
    record.IndexInChunk = dstIndex;
}

void EntityManager::FreeEntity(Entity entity) {
    EntityRecord& record = _records[size_t(entity.Index)];
    Archetype* archetype = record.InChunk->Owner;
    archetype->DestroyValues(*record.InChunk, record.IndexInChunk);
    const Entity moved = archetype->RemoveHole(*record.InChunk, record.IndexInChunk);
    if (!moved.IsNull()) _records[size_t(moved.Index)].IndexInChunk = record.IndexInChunk;
    record.InChunk = nullptr;
    record.IndexInChunk = 0;
    ++record.Version;
    _freeIndices.push_back(entity.Index);
    --_liveCount;
}

void EntityManager::DestroyOne(Entity entity) {
    Archetype* archetype = ArchetypeOf(entity);
    if (archetype->IsRemains()) return;
    if (!archetype->HasCleanup()) {
        FreeEntity(entity);
        return;
    }
    if (!archetype->RemainsArchetype) {
        std::vector<TypeIndex> kept;
        for (TypeIndex t : archetype->Types())
            if (TypeManager::GetInfo(t).IsCleanup || TypeManager::GetInfo(t).IsKeptWithRemains) kept.push_back(t);
        kept.push_back(TypeOf<RemainsTag>());
        std::sort(kept.begin(), kept.end());
        archetype->RemainsArchetype = GetOrCreateArchetype(std::move(kept));
    }
    MoveEntity(entity, archetype->RemainsArchetype);
}

void EntityManager::DestroyEntity(Entity entity) {
    CheckStructural("DestroyEntity");
    if (!Exists(entity)) throw EcsError("DestroyEntity: " + entity.ToString() + " does not exist");
    if (HasComponent<LinkedEntityGroup>(entity)) {
        const auto group = GetBuffer<LinkedEntityGroup>(entity);
        std::vector<Entity> members;
        members.reserve(size_t(group.Length()));
        for (const LinkedEntityGroup& link : group) members.push_back(link.Value);
        if (std::find(members.begin(), members.end(), entity) == members.end()) members.push_back(entity);
        for (Entity member : members)
            if (Exists(member)) DestroyOne(member);
        return;
    }
    DestroyOne(entity);
}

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
    for (Entity e : entities)
        if (Exists(e)) DestroyEntity(e);
}

void EntityManager::InstantiateGroup(std::span<const Entity> group, std::span<Entity> clones) {
    // Checked up front: a half-made copy would hold a group that still names the template's members.
    for (Entity member : group)
        if (!Exists(member)) throw EcsError("Instantiate: linked " + member.ToString() + " does not exist");
    for (size_t i = 0; i < group.size(); ++i) {
        Archetype* source = ArchetypeOf(group[i]);
        if (!source->InstanceArchetype) source->InstanceArchetype = ArchetypeWithoutAll(source, DropForInstance);
        Archetype* target = source->InstanceArchetype;
        clones[i] = AllocateEntity(target);
        const EntityRecord& from = _records[size_t(group[i].Index)];
        const EntityRecord& to = _records[size_t(clones[i].Index)];
        source->CopyValuesTo(*from.InChunk, from.IndexInChunk, *target, *to.InChunk, to.IndexInChunk);
    }
    struct GroupMap {
        std::span<const Entity> From;
        std::span<Entity> To;
    } groupMap{group, clones};
    const EntityRemap remap{[](const void* context, Entity e) {
                                const auto* map = static_cast<const GroupMap*>(context);
                                for (size_t i = 0; i < map->From.size(); ++i)
                                    if (map->From[i] == e) return map->To[i];
                                return e;
                            },
                            &groupMap};
    for (Entity clone : clones) {
        const EntityRecord& record = _records[size_t(clone.Index)];
        Archetype* archetype = record.InChunk->Owner;
        for (size_t pos = 0; pos < archetype->Types().size(); ++pos) {
            const TypeInfo& info = TypeManager::GetInfo(archetype->Types()[pos]);
            if (info.RemapEntities)
                info.RemapEntities(archetype->Column(*record.InChunk, int(pos)) + size_t(record.IndexInChunk) * info.Size, remap);
        }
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
        auto self = std::find(group.begin(), group.end(), source);
        if (self == group.end()) group.insert(group.begin(), source);
        else std::rotate(group.begin(), self, self + 1);
    } else {
        group.push_back(source);
    }
    std::vector<Entity> clones(group.size());
    out.reserve(out.size() + size_t(count));
    for (int i = 0; i < count; ++i) {
        InstantiateGroup(group, clones);
        out.push_back(clones.front());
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
    if (archetype->Has(type)) return false;
    if (archetype->IsRemains() && !TypeManager::GetInfo(type).IsCleanup)
        throw EcsError("AddComponent: " + entity.ToString() + " has been destroyed; only cleanup components can be added to its remains (component " + Name(type) + ")");
    MoveEntity(entity, ArchetypeWith(archetype, type));
    return true;
}

bool EntityManager::RemoveComponent(Entity entity, TypeIndex type) {
    CheckStructural("RemoveComponent");
    Archetype* archetype = ArchetypeOf(entity);
    if (!archetype) throw EcsError("RemoveComponent: " + entity.ToString() + " does not exist (component " + Name(type) + ")");
    if (!archetype->Has(type)) return false;
    Archetype* to = ArchetypeWithout(archetype, type);
    if (to->IsRemains() && !to->HasCleanup()) FreeEntity(entity);
    else MoveEntity(entity, to);
    return true;
}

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
    if (!words) return true;
    const int i = record->IndexInChunk;
    return (words[i >> 6] >> (i & 63)) & 1u;
}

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
    EntityQueryDesc desc;
    desc.All.push_back(type);
    return CreateEntityQuery(std::move(desc)).GetSingletonEntity();
}

EntityQuery EntityManager::CreateEntityQuery(EntityQueryDesc desc) {
    desc.Normalize();
    std::string key = desc.Key();
    if (auto it = _queries.find(key); it != _queries.end()) return EntityQuery(this, it->second.get());
    auto data = std::make_unique<QueryData>(std::move(desc));
    for (Archetype* archetype : _archetypeOrder) data->Consider(archetype);
    QueryData* raw = data.get();
    _queries.emplace(std::move(key), std::move(data));
    _queryOrder.push_back(raw);
    return EntityQuery(this, raw);
}

}  // namespace Velmora::Ecs
