// An archetype: the set of component types shared by a group of entities, and the chunks that
// store them. Adding an entity fills the newest chunk that has room; removing one moves the
// chunk's last entity into the hole (so removal reorders only that chunk), and a chunk that
// empties is released, its place in the chunk list taken by the list's last chunk.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/ecs/Chunk.h"
#include "engine/ecs/TypeManager.h"

namespace Velmora::Ecs {

class Archetype {
public:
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
    uint32_t ColumnStride(int typePos) const { return _strides[size_t(typePos)]; }
    // Enabled mask of an enableable type in the chunk (Chunk::MaskWords words), or null for other types.
    uint64_t* EnabledWords(Chunk& chunk, int typePos) const {
        const int slot = _enableSlots[size_t(typePos)];
        return slot < 0 ? nullptr : reinterpret_cast<uint64_t*>(chunk.Data + _enabledOffset) + size_t(Chunk::MaskWords) * size_t(slot);
    }
    int EnableSlot(int typePos) const { return _enableSlots[size_t(typePos)]; }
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

    // Reserves a slot for `entity`; its columns are left unconstructed and its enabled bits set.
    std::pair<Chunk*, int> Allocate(Entity entity);
    // Destroys the values in a slot (buffers' heap storage, managed objects).
    void DestroyValues(Chunk& chunk, int index);
    // Moves the chunk's last entity into the slot, whose values must already be destroyed or moved
    // out. Returns the entity that moved (Null if the slot was the last).
    Entity RemoveHole(Chunk& chunk, int index);
    // Moves the values this archetype shares with `to` from one slot into the other, constructs the
    // types only `to` has, and destroys the types only this one has.
    void MoveValuesTo(Chunk& from, int fromIndex, const Archetype& to, Chunk& dst, int dstIndex);
    // Copies every value and enabled bit of one slot into a slot of `to` (which may differ only
    // by types the copy must drop).
    void CopyValuesTo(Chunk& from, int fromIndex, const Archetype& to, Chunk& dst, int dstIndex) const;

    std::unordered_map<TypeIndex, Archetype*> AddEdges;
    // The archetype of this one's instances (no template marker, no cleanup components); cached.
    Archetype* InstanceArchetype = nullptr;
    // The archetype this one's entities become when destroyed with cleanup components; cached.
    Archetype* RemainsArchetype = nullptr;
    std::unordered_map<TypeIndex, Archetype*> RemoveEdges;

private:
    Chunk* NewChunk();
    void ReleaseChunk(Chunk* chunk);

    std::vector<TypeIndex> _types;
    std::vector<int16_t> _typeToIndex;
    std::vector<uint32_t> _columnOffsets;
    std::vector<uint32_t> _strides;
    std::vector<int> _enableSlots;
    std::vector<int> _nonTrivial;  // type positions needing construct/destroy calls
    uint32_t _enabledOffset = 0;
    int _enableableCount = 0;
    size_t _chunkBytes = 0;
    size_t _chunkAlignment = 64;  // column offsets are relative to the chunk, so it carries the widest alignment
    int _chunkCapacity = 0;
    bool _isTemplate = false;
    bool _isRemains = false;
    bool _hasCleanup = false;

    std::vector<Chunk*> _chunks;
    std::vector<Chunk*> _withRoom;
    int _entityCount = 0;
};

}  // namespace Velmora::Ecs
