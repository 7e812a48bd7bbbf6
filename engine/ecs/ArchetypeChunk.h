// A view of one chunk for chunk jobs: its entities, component arrays, buffers and enabled bits.
#pragma once

#include <atomic>
#include <span>

#include "engine/ecs/Archetype.h"
#include "engine/ecs/EcsError.h"

namespace Velmora::Ecs {

class ArchetypeChunk {
public:
    ArchetypeChunk(Archetype* archetype, Chunk* chunk) : _archetype(archetype), _chunk(chunk) {}

    int Count() const { return _chunk->Count; }
    std::span<const Entity> GetEntities() const { return {_chunk->Entities(), size_t(_chunk->Count)}; }

    template <Component T>
    bool Has() const { return _archetype->Has(TypeOf<T>()); }

    template <ValueComponent T>
    std::span<T> GetComponents() const {
        static_assert(!std::is_empty_v<T>, "tags have no data");
        return {reinterpret_cast<T*>(_archetype->Column(*_chunk, PositionOf<T>())), size_t(_chunk->Count)};
    }

    template <BufferElement T>
    DynamicBuffer<T> GetBuffer(int index) const {
        const int pos = PositionOf<T>();
        return DynamicBuffer<T>(reinterpret_cast<BufferHeader*>(_archetype->Column(*_chunk, pos) +
                                                                size_t(index) * _archetype->ColumnStride(pos)));
    }

    template <Enableable T>
    bool IsEnabled(int index) const {
        const uint64_t* words = _archetype->EnabledWords(*_chunk, PositionOf<T>());
        return (words[index >> 6] >> (index & 63)) & 1u;
    }

    // Safe from parallel chunk jobs: the bit is flipped atomically.
    template <Enableable T>
    void SetEnabled(int index, bool enabled) const {
        uint64_t* words = _archetype->EnabledWords(*_chunk, PositionOf<T>());
        std::atomic_ref<uint64_t> word(words[index >> 6]);
        const uint64_t bit = 1ull << (index & 63);
        if (enabled) word.fetch_or(bit, std::memory_order_relaxed);
        else word.fetch_and(~bit, std::memory_order_relaxed);
    }

    // The enabled bits of one enableable type, bit i of word i / 64 standing for entity i, for a
    // chunk job that sets many at once. Plain words: only the job that owns the chunk may write
    // them, and nothing else may write that type's bits in the chunk meanwhile.
    template <Enableable T>
    std::span<uint64_t> GetEnabledWords() const {
        return {_archetype->EnabledWords(*_chunk, PositionOf<T>()), size_t(Chunk::MaskWords)};
    }

    Archetype& GetArchetype() const { return *_archetype; }
    Chunk& GetChunk() const { return *_chunk; }

private:
    template <Component T>
    int PositionOf() const {
        const int pos = _archetype->IndexOf(TypeOf<T>());
        if (pos < 0) throw EcsError("chunk has no component " + TypeManager::GetInfo(TypeOf<T>()).Name);
        return pos;
    }

    Archetype* _archetype;
    Chunk* _chunk;
};

}  // namespace Velmora::Ecs
