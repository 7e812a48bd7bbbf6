// An archetype: the set of component types shared by a group of entities, and the chunks that
// store them. Adding an entity fills the newest chunk that has room; removing one moves the
// chunk's last entity into the hole (so removal reorders only that chunk), and a chunk that
// empties is released, its place in the chunk list taken by the list's last chunk.
//
// Moving an entity between two archetypes follows a Transfer worked out once for the pair and
// kept on the edge between them, so a structural change never looks a type up per column.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ecs/Chunk.h"
#include "engine/ecs/TypeManager.h"

namespace Velmora::Ecs {

class Archetype {
public:
    // How the values of a slot of one archetype go to a slot of another.
    struct Transfer {
        struct Column {
            uint32_t From = 0, To = 0, Size = 0;
            // Null when a byte copy is the whole work (plain values, and buffers when moved).
            const TypeInfo* Info = nullptr;
            // For constructed plain values: the default value to copy.
            const std::byte* Default = nullptr;
        };
        struct Bit {
            int From = 0, To = 0;  // enable slots
        };
        std::vector<Column> Shared;       // types both have, with data
        std::vector<Bit> Bits;            // enableable types both have
        std::vector<Column> Constructed;  // types only the target has, with data (To and Info)
        std::vector<Column> Destroyed;    // types only the source has that need destroying (From and Info)
    };
    // The target of an edge and how to get there.
    struct Edge {
        Archetype* To = nullptr;
        Transfer Plan;
    };
    // Edges by the type added or removed, with the last one found kept at hand: structural loops
    // mostly add or remove the same type over and over.
    class EdgeMap {
    public:
        Edge* Find(TypeIndex type) {
            if (type == _lastType) return _last;
            auto it = _edges.find(type);
            if (it == _edges.end()) return nullptr;
            _lastType = type;
            _last = &it->second;
            return _last;
        }
        Edge& Insert(TypeIndex type, Edge edge) { return _edges.emplace(type, std::move(edge)).first->second; }

    private:
        std::unordered_map<TypeIndex, Edge> _edges;
        TypeIndex _lastType = -1;
        Edge* _last = nullptr;
    };

    explicit Archetype(std::vector<TypeIndex> sortedTypes);
    ~Archetype();
    Archetype(const Archetype&) = delete;
    Archetype& operator=(const Archetype&) = delete;

    const std::vector<TypeIndex>& Types() const { return _types; }
    // Position of the type in Types(), or -1 when absent.
    int IndexOf(TypeIndex type) const {
        return type < int(_typeToIndex.size()) ? _typeToIndex[size_t(type)] : -1;
    }
    bool Has(TypeIndex type) const { return IndexOf(type) >= 0; }

    std::byte* Column(Chunk& chunk, int typePos) const { return chunk.Data + _columnOffsets[size_t(typePos)]; }
    const std::byte* Column(const Chunk& chunk, int typePos) const { return chunk.Data + _columnOffsets[size_t(typePos)]; }
    uint32_t ColumnOffset(int typePos) const { return _columnOffsets[size_t(typePos)]; }
    uint32_t ColumnStride(int typePos) const { return _strides[size_t(typePos)]; }
    // Enabled mask of an enableable type in the chunk (Chunk::MaskWords words), or null for other types.
    uint64_t* EnabledWords(Chunk& chunk, int typePos) const {
        const int slot = _enableSlots[size_t(typePos)];
        return slot < 0 ? nullptr : EnabledWordsBySlot(chunk, slot);
    }
    int EnableSlot(int typePos) const { return _enableSlots[size_t(typePos)]; }
    int EnableableCount() const { return _enableableCount; }
    uint64_t* EnabledWordsBySlot(Chunk& chunk, int slot) const {
        return reinterpret_cast<uint64_t*>(chunk.Data + _enabledOffset) + size_t(Chunk::MaskWords) * size_t(slot);
    }
    const uint64_t* EnabledWordsBySlot(const Chunk& chunk, int slot) const {
        return reinterpret_cast<const uint64_t*>(chunk.Data + _enabledOffset) + size_t(Chunk::MaskWords) * size_t(slot);
    }

    const std::vector<Chunk*>& Chunks() const { return _chunks; }
    int EntityCount() const { return _entityCount; }
    int ChunkCapacity() const { return _chunkCapacity; }
    bool IsTemplate() const { return _isTemplate; }
    bool IsRemains() const { return _isRemains; }
    bool HasCleanup() const { return _hasCleanup; }
    bool HasNonTrivial() const { return !_nonTrivial.empty(); }
    // Holds a linked entity group, so destroying or copying one of its entities reaches others.
    bool HasLinkedGroup() const { return _hasLinkedGroup; }
    // Destroying one of its entities frees just that entity: no linked group, no remains.
    bool IsPlainToDestroy() const { return !_hasLinkedGroup && !_hasCleanup && !_isRemains; }

    // Reserves a slot for `entity`; its columns are left unconstructed and its enabled bits set.
    inline std::pair<Chunk*, int> Allocate(Entity entity);
    // Reserves up to `wanted` (at least one) consecutive slots in one chunk, their enabled bits
    // set; the caller writes their entities and constructs their values.
    struct Run {
        Chunk* In;
        int First;
        int Count;
    };
    Run AllocateRun(int wanted);
    // How many slots the next AllocateRun can hand out in one chunk.
    int RoomInNextRun() const {
        return _withRoom.empty() ? _chunkCapacity : _withRoom.back()->Capacity - _withRoom.back()->Count;
    }
    // Default-constructs every value of the slots [first, first + count) of the chunk.
    void ConstructDefaults(Chunk& chunk, int first, int count) const;
    // Destroys the values in a slot (buffers' heap storage, managed objects).
    void DestroyValues(Chunk& chunk, int index);
    // Moves the chunk's last entity into the slot, whose values must already be destroyed or moved
    // out. Returns the entity that moved (Null if the slot was the last).
    inline Entity RemoveHole(Chunk& chunk, int index);
    // Removes the `dyingCount` slots set in `dying`, whose values must already be destroyed: the
    // holes are filled with the chunk's last survivors, moved(entity, newIndex) is called for each
    // one that moved, and a chunk left empty is released.
    template <class F>
    void RemoveSlots(Chunk& chunk, const ChunkMask& dying, int dyingCount, F&& moved);

    // The plans for moving a slot's values to `to` (shared values relocated, the rest constructed
    // or destroyed) and for copying them (shared values copied, the rest constructed).
    Transfer PlanMoveTo(const Archetype& to) const;
    Transfer PlanCopyTo(const Archetype& to) const;
    // Carries out a plan made by PlanMoveTo / PlanCopyTo towards the archetype of `dst`.
    static inline void Move(const Transfer& plan, Chunk& from, int fromIndex, Chunk& dst, int dstIndex);
    static inline void Copy(const Transfer& plan, const Chunk& from, int fromIndex, Chunk& dst, int dstIndex);
    // Copy for many copies of one slot at once: into the `count` slots of `dst` that start at
    // `first` and lie `stride` apart, column by column.
    static void CopyToSlots(const Transfer& plan, const Chunk& from, int fromIndex, Chunk& dst, int first, int count, int stride);

    // Columns whose values hold entities, for remapping copies.
    struct RemapColumn {
        uint32_t Offset, Size;
        decltype(TypeInfo::RemapToCopies) RemapToCopies;
    };
    const std::vector<RemapColumn>& RemapColumns() const { return _remapColumns; }

    EdgeMap AddEdges;
    EdgeMap RemoveEdges;
    // The archetype of this one's instances (no template marker, no cleanup components); cached.
    std::unique_ptr<Edge> InstanceEdge;
    // The archetype this one's entities become when destroyed with cleanup components; cached.
    std::unique_ptr<Edge> RemainsEdge;

private:
    Chunk* NewChunk();
    void ReleaseChunk(Chunk* chunk);
    // Moves every value, the entity and the enabled bits of slot `from` into the empty slot `to`.
    inline void Relocate(Chunk& chunk, int to, int from);
    void LeaveRoom(Chunk& chunk);

    std::vector<TypeIndex> _types;
    std::vector<int16_t> _typeToIndex;
    std::vector<uint32_t> _columnOffsets;
    std::vector<uint32_t> _strides;
    std::vector<int> _enableSlots;
    std::vector<int> _nonTrivial;  // type positions needing construct/destroy calls
    // Every column with data, as relocated when a slot fills a hole (Info only where a byte copy
    // is not enough) and as constructed for new entities.
    std::vector<Transfer::Column> _relocations;
    std::vector<Transfer::Column> _constructions;
    std::vector<RemapColumn> _remapColumns;
    uint32_t _enabledOffset = 0;
    int _enableableCount = 0;
    size_t _chunkBytes = 0;
    size_t _chunkAlignment = 64;  // column offsets are relative to the chunk, so it carries the widest alignment
    int _chunkCapacity = 0;
    bool _isTemplate = false;
    bool _isRemains = false;
    bool _hasCleanup = false;
    bool _hasLinkedGroup = false;

    std::vector<Chunk*> _chunks;
    std::vector<Chunk*> _withRoom;
    int _entityCount = 0;
};

namespace Detail {

// Copies a small value with a few plain loads and stores instead of a call.
inline void CopyBytes(std::byte* dst, const std::byte* src, uint32_t size) {
    if (size > 16) {
        __builtin_memcpy(dst, src, size);
    } else if (size >= 8) {
        uint64_t a, b;
        __builtin_memcpy(&a, src, 8);
        __builtin_memcpy(&b, src + size - 8, 8);
        __builtin_memcpy(dst, &a, 8);
        __builtin_memcpy(dst + size - 8, &b, 8);
    } else if (size >= 4) {
        uint32_t a, b;
        __builtin_memcpy(&a, src, 4);
        __builtin_memcpy(&b, src + size - 4, 4);
        __builtin_memcpy(dst, &a, 4);
        __builtin_memcpy(dst + size - 4, &b, 4);
    } else {
        for (uint32_t i = 0; i < size; ++i) dst[i] = src[i];
    }
}

inline bool TestBit(const uint64_t* words, int i) { return (words[i >> 6] >> (i & 63)) & 1u; }
inline void WriteBit(uint64_t* words, int i, bool on) {
    if (on) words[i >> 6] |= 1ull << (i & 63);
    else words[i >> 6] &= ~(1ull << (i & 63));
}

inline void RelocateValue(const Archetype::Transfer::Column& column, std::byte* dst, std::byte* src) {
    if (column.Info) {
        column.Info->MoveConstruct(dst, src);
        column.Info->Destroy(src);
    } else {
        CopyBytes(dst, src, column.Size);
    }
}

inline void ConstructValue(const Archetype::Transfer::Column& column, std::byte* dst) {
    if (column.Default) CopyBytes(dst, column.Default, column.Size);
    else column.Info->DefaultConstruct(dst);
}

}  // namespace Detail

std::pair<Chunk*, int> Archetype::Allocate(Entity entity) {
    Chunk* chunk = _withRoom.empty() ? NewChunk() : _withRoom.back();
    const int index = chunk->Count++;
    chunk->Ids[index] = entity;
    for (int slot = 0; slot < _enableableCount; ++slot) EnabledWordsBySlot(*chunk, slot)[index >> 6] |= 1ull << (index & 63);
    if (chunk->IsFull()) {
        Chunk* lastRoom = _withRoom.back();
        _withRoom[size_t(chunk->RoomIndex)] = lastRoom;
        lastRoom->RoomIndex = chunk->RoomIndex;
        _withRoom.pop_back();
        chunk->RoomIndex = -1;
    }
    ++_entityCount;
    return {chunk, index};
}

void Archetype::Relocate(Chunk& chunk, int to, int from) {
    for (const Transfer::Column& column : _relocations)
        Detail::RelocateValue(column, chunk.Data + column.To + size_t(to) * column.Size,
                              chunk.Data + column.From + size_t(from) * column.Size);
    chunk.Ids[to] = chunk.Ids[from];
    for (int slot = 0; slot < _enableableCount; ++slot) {
        uint64_t* words = EnabledWordsBySlot(chunk, slot);
        Detail::WriteBit(words, to, Detail::TestBit(words, from));
    }
}

Entity Archetype::RemoveHole(Chunk& chunk, int index) {
    const int last = chunk.Count - 1;
    Entity moved = Entity::Null();
    if (index != last) {
        Relocate(chunk, index, last);
        moved = chunk.Ids[index];
    }
    for (int slot = 0; slot < _enableableCount; ++slot) EnabledWordsBySlot(chunk, slot)[last >> 6] &= ~(1ull << (last & 63));
    --chunk.Count;
    --_entityCount;
    if (chunk.Count == 0) ReleaseChunk(&chunk);
    else if (chunk.RoomIndex < 0) LeaveRoom(chunk);
    return moved;
}

void Archetype::Move(const Transfer& plan, Chunk& from, int fromIndex, Chunk& dst, int dstIndex) {
    for (const Transfer::Column& column : plan.Shared)
        Detail::RelocateValue(column, dst.Data + column.To + size_t(dstIndex) * column.Size,
                              from.Data + column.From + size_t(fromIndex) * column.Size);
    // The target slot starts enabled (see Allocate); only the bits that were off need writing.
    for (const Transfer::Bit& bit : plan.Bits)
        if (!Detail::TestBit(from.Owner->EnabledWordsBySlot(from, bit.From), fromIndex))
            Detail::WriteBit(dst.Owner->EnabledWordsBySlot(dst, bit.To), dstIndex, false);
    for (const Transfer::Column& column : plan.Constructed)
        Detail::ConstructValue(column, dst.Data + column.To + size_t(dstIndex) * column.Size);
    for (const Transfer::Column& column : plan.Destroyed)
        column.Info->Destroy(from.Data + column.From + size_t(fromIndex) * column.Size);
}

void Archetype::Copy(const Transfer& plan, const Chunk& from, int fromIndex, Chunk& dst, int dstIndex) {
    for (const Transfer::Column& column : plan.Shared) {
        std::byte* target = dst.Data + column.To + size_t(dstIndex) * column.Size;
        const std::byte* source = from.Data + column.From + size_t(fromIndex) * column.Size;
        if (column.Info) column.Info->CopyConstruct(target, source);
        else Detail::CopyBytes(target, source, column.Size);
    }
    for (const Transfer::Bit& bit : plan.Bits)
        if (!Detail::TestBit(from.Owner->EnabledWordsBySlot(from, bit.From), fromIndex))
            Detail::WriteBit(dst.Owner->EnabledWordsBySlot(dst, bit.To), dstIndex, false);
    for (const Transfer::Column& column : plan.Constructed)
        Detail::ConstructValue(column, dst.Data + column.To + size_t(dstIndex) * column.Size);
}

template <class F>
void Archetype::RemoveSlots(Chunk& chunk, const ChunkMask& dying, int dyingCount, F&& moved) {
    const int count = chunk.Count;
    const int keep = count - dyingCount;
    // Holes below `keep` take the survivors at or above it, last first.
    int source = count;
    for (int w = 0; w < Chunk::MaskWords && w * 64 < keep; ++w) {
        uint64_t holes = dying.Words[w];
        if (w * 64 + 64 > keep) holes &= (1ull << (keep - w * 64)) - 1;
        while (holes) {
            const int hole = w * 64 + std::countr_zero(holes);
            holes &= holes - 1;
            do --source;
            while (dying.Test(source));
            Relocate(chunk, hole, source);
            moved(chunk.Ids[hole], hole);
        }
    }
    for (int slot = 0; slot < _enableableCount; ++slot) {
        uint64_t* words = EnabledWordsBySlot(chunk, slot);
        for (int i = keep; i < count; ++i) words[i >> 6] &= ~(1ull << (i & 63));
    }
    chunk.Count = keep;
    _entityCount -= dyingCount;
    if (keep == 0) ReleaseChunk(&chunk);
    else if (chunk.RoomIndex < 0) LeaveRoom(chunk);
}

}  // namespace Velmora::Ecs
