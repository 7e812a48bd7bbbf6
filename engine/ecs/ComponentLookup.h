// Random access to one component type by entity. Reads are safe from parallel jobs, and so are
// writes to the job's own entity (enabled bits are flipped atomically, since neighbours in a
// chunk share a word). Lookups stay valid across frames; Update is there for the usual
// refresh-at-the-start-of-update shape and costs nothing.
#pragma once

#include <atomic>

#include "engine/ecs/EntityManager.h"

namespace Velmora::Ecs {

template <Component T>
class ComponentLookup {
public:
    ComponentLookup() = default;
    explicit ComponentLookup(EntityManager& manager) : _manager(&manager), _type(TypeOf<T>()) {}

    void Update(EntityManager& manager) { _manager = &manager; }

    bool HasComponent(Entity entity) const { return _manager->HasComponent(entity, _type); }
    bool Exists(Entity entity) const { return _manager->Exists(entity); }

    // The component of an entity that has it; throws otherwise.
    T& operator[](Entity entity) const
        requires(!std::is_empty_v<T>)
    {
        return *static_cast<T*>(_manager->ComponentPtr(entity, _type, "ComponentLookup"));
    }
    T* TryGet(Entity entity) const
        requires(!std::is_empty_v<T>)
    {
        return static_cast<T*>(_manager->TryComponentPtr(entity, _type));
    }
    bool TryGetComponent(Entity entity, T& out) const
        requires(!std::is_empty_v<T>)
    {
        if (const T* value = TryGet(entity)) {
            out = *value;
            return true;
        }
        return false;
    }

    bool IsComponentEnabled(Entity entity) const
        requires Enableable<T>
    {
        return _manager->IsComponentEnabled(entity, _type);
    }
    void SetComponentEnabled(Entity entity, bool enabled) const
        requires Enableable<T>
    {
        const auto* record = _manager->Locate(entity);
        if (!record || !_manager->HasComponent(entity, _type)) {
            _manager->SetComponentEnabled(entity, _type, enabled);  // throws the usual message
            return;
        }
        const Archetype* archetype = record->InChunk->Owner;
        uint64_t* words = archetype->EnabledWords(*record->InChunk, archetype->IndexOf(_type));
        const int i = record->IndexInChunk;
        std::atomic_ref<uint64_t> word(words[i >> 6]);
        if (enabled) word.fetch_or(1ull << (i & 63), std::memory_order_relaxed);
        else word.fetch_and(~(1ull << (i & 63)), std::memory_order_relaxed);
    }

private:
    EntityManager* _manager = nullptr;
    TypeIndex _type = -1;
};

template <BufferElement T>
class BufferLookup {
public:
    BufferLookup() = default;
    explicit BufferLookup(EntityManager& manager) : _manager(&manager), _type(TypeOf<T>()) {}

    void Update(EntityManager& manager) { _manager = &manager; }
    bool HasBuffer(Entity entity) const { return _manager->HasComponent(entity, _type); }
    DynamicBuffer<T> operator[](Entity entity) const {
        return DynamicBuffer<T>(static_cast<BufferHeader*>(_manager->ComponentPtr(entity, _type, "BufferLookup")));
    }
    bool TryGetBuffer(Entity entity, DynamicBuffer<T>& out) const {
        auto* header = static_cast<BufferHeader*>(_manager->TryComponentPtr(entity, _type));
        if (!header) return false;
        out = DynamicBuffer<T>(header);
        return true;
    }

private:
    EntityManager* _manager = nullptr;
    TypeIndex _type = -1;
};

}  // namespace Velmora::Ecs
