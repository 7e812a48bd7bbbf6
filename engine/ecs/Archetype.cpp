#include "engine/ecs/Archetype.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/ecs/BuiltinComponents.h"

namespace Velmora::Ecs {

namespace {

constexpr size_t MaskBytes = sizeof(uint64_t) * Chunk::MaskWords;

size_t AlignUp(size_t value, size_t alignment) { return (value + alignment - 1) & ~(alignment - 1); }

void Relocate(const TypeInfo& info, void* dst, void* src) {
    if (info.Kind == StorageKind::Managed && !info.IsTrivial()) {
        info.MoveConstruct(dst, src);
        info.Destroy(src);
    } else {
        std::memcpy(dst, src, info.Size);
    }
}

}  // namespace

Archetype::Archetype(std::vector<TypeIndex> sortedTypes) : _types(std::move(sortedTypes)) {
    const TypeIndex maxType = _types.empty() ? -1 : _types.back();
    _typeToIndex.assign(size_t(maxType + 1), int16_t(-1));
    _columnOffsets.resize(_types.size());
    _strides.resize(_types.size());
    _enableSlots.assign(_types.size(), -1);

    size_t bytesPerEntity = sizeof(Entity);
    // Worst-case padding: before each column, before the masks, and at the end of the chunk.
    size_t padding = 16;
    for (size_t i = 0; i < _types.size(); ++i) {
        const TypeIndex type = _types[i];
        const TypeInfo& info = TypeManager::GetInfo(type);
        _typeToIndex[size_t(type)] = int16_t(i);
        _strides[i] = info.Size;
        bytesPerEntity += info.Size;
        if (!info.IsTag()) {
            padding += std::max<size_t>(info.Alignment, 16) - 1;
            _chunkAlignment = std::max<size_t>(_chunkAlignment, info.Alignment);
        }
        if (info.IsEnableable) _enableSlots[i] = _enableableCount++;
        if (!info.IsTag() && (info.Kind != StorageKind::Value || !info.IsTrivial())) _nonTrivial.push_back(int(i));
        if (info.IsCleanup) _hasCleanup = true;
        if (type == TypeOf<TemplateTag>()) _isTemplate = true;
        if (type == TypeOf<RemainsTag>()) _isRemains = true;
    }

    padding += _chunkAlignment;
    const size_t overhead = padding + MaskBytes * size_t(_enableableCount);
    const size_t fit = Chunk::TargetBytes > overhead ? (Chunk::TargetBytes - overhead) / bytesPerEntity : 1;
    _chunkCapacity = int(std::clamp<size_t>(fit, 1, Chunk::MaxEntities));

    size_t offset = sizeof(Entity) * size_t(_chunkCapacity);
    for (size_t i = 0; i < _types.size(); ++i) {
        const TypeInfo& info = TypeManager::GetInfo(_types[i]);
        if (info.IsTag()) continue;
        offset = AlignUp(offset, std::max<size_t>(info.Alignment, 16));
        _columnOffsets[i] = uint32_t(offset);
        offset += size_t(info.Size) * size_t(_chunkCapacity);
    }
    offset = AlignUp(offset, 16);
    _enabledOffset = uint32_t(offset);
    offset += MaskBytes * size_t(_enableableCount);
    _chunkBytes = AlignUp(offset, _chunkAlignment);
}

Archetype::~Archetype() {
    for (Chunk* chunk : _chunks) {
        for (int i = 0; i < chunk->Count; ++i) DestroyValues(*chunk, i);
        std::free(chunk->Data);
        delete chunk;
    }
}

Chunk* Archetype::NewChunk() {
    auto* chunk = new Chunk();
    chunk->Owner = this;
    chunk->Capacity = _chunkCapacity;
    chunk->Data = static_cast<std::byte*>(std::aligned_alloc(_chunkAlignment, _chunkBytes));
    if (!chunk->Data) {
        delete chunk;
        throw std::bad_alloc();
    }
    std::memset(chunk->Data + _enabledOffset, 0, MaskBytes * size_t(_enableableCount));
    chunk->ListIndex = int(_chunks.size());
    _chunks.push_back(chunk);
    chunk->RoomIndex = int(_withRoom.size());
    _withRoom.push_back(chunk);
    return chunk;
}

void Archetype::ReleaseChunk(Chunk* chunk) {
    Chunk* last = _chunks.back();
    _chunks[size_t(chunk->ListIndex)] = last;
    last->ListIndex = chunk->ListIndex;
    _chunks.pop_back();
    if (chunk->RoomIndex >= 0) {
        Chunk* lastRoom = _withRoom.back();
        _withRoom[size_t(chunk->RoomIndex)] = lastRoom;
        lastRoom->RoomIndex = chunk->RoomIndex;
        _withRoom.pop_back();
    }
    std::free(chunk->Data);
    delete chunk;
}

std::pair<Chunk*, int> Archetype::Allocate(Entity entity) {
    Chunk* chunk = _withRoom.empty() ? NewChunk() : _withRoom.back();
    const int index = chunk->Count++;
    chunk->Entities()[index] = entity;
    for (int slot = 0; slot < _enableableCount; ++slot) {
        auto* words = reinterpret_cast<uint64_t*>(chunk->Data + _enabledOffset) + size_t(Chunk::MaskWords) * size_t(slot);
        words[index >> 6] |= 1ull << (index & 63);
    }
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

void Archetype::DestroyValues(Chunk& chunk, int index) {
    for (int pos : _nonTrivial) {
        const TypeInfo& info = TypeManager::GetInfo(_types[size_t(pos)]);
        if (info.Destroy) info.Destroy(Column(chunk, pos) + size_t(index) * _strides[size_t(pos)]);
    }
}

Entity Archetype::RemoveHole(Chunk& chunk, int index) {
    const int last = chunk.Count - 1;
    Entity moved = Entity::Null();
    if (index != last) {
        for (size_t pos = 0; pos < _types.size(); ++pos) {
            const uint32_t stride = _strides[pos];
            if (stride == 0) continue;
            std::byte* column = Column(chunk, int(pos));
            Relocate(TypeManager::GetInfo(_types[pos]), column + size_t(index) * stride, column + size_t(last) * stride);
        }
        moved = chunk.Entities()[last];
        chunk.Entities()[index] = moved;
    }
    for (int slot = 0; slot < _enableableCount; ++slot) {
        auto* words = reinterpret_cast<uint64_t*>(chunk.Data + _enabledOffset) + size_t(Chunk::MaskWords) * size_t(slot);
        const bool lastBit = (words[last >> 6] >> (last & 63)) & 1u;
        words[last >> 6] &= ~(1ull << (last & 63));
        if (index != last) {
            if (lastBit) words[index >> 6] |= 1ull << (index & 63);
            else words[index >> 6] &= ~(1ull << (index & 63));
        }
    }
    --chunk.Count;
    --_entityCount;
    if (chunk.Count == 0) {
        ReleaseChunk(&chunk);
    } else if (chunk.RoomIndex < 0) {
        chunk.RoomIndex = int(_withRoom.size());
        _withRoom.push_back(&chunk);
    }
    return moved;
}

void Archetype::MoveValuesTo(Chunk& from, int fromIndex, const Archetype& to, Chunk& dst, int dstIndex) {
    for (size_t pos = 0; pos < to._types.size(); ++pos) {
        const TypeIndex type = to._types[pos];
        const TypeInfo& info = TypeManager::GetInfo(type);
        const int srcPos = IndexOf(type);
        std::byte* target = info.IsTag() ? nullptr : to.Column(dst, int(pos)) + size_t(dstIndex) * info.Size;
        if (srcPos >= 0) {
            if (target) Relocate(info, target, Column(from, srcPos) + size_t(fromIndex) * info.Size);
            if (info.IsEnableable) {
                const bool on = (EnabledWords(from, srcPos)[fromIndex >> 6] >> (fromIndex & 63)) & 1u;
                uint64_t* words = to.EnabledWords(dst, int(pos));
                if (!on) words[dstIndex >> 6] &= ~(1ull << (dstIndex & 63));
            }
        } else if (target) {
            info.DefaultConstruct(target);
        }
    }
    for (size_t pos = 0; pos < _types.size(); ++pos) {
        if (to.Has(_types[pos])) continue;
        const TypeInfo& info = TypeManager::GetInfo(_types[pos]);
        if (info.Destroy) info.Destroy(Column(from, int(pos)) + size_t(fromIndex) * info.Size);
    }
}

void Archetype::CopyValuesTo(Chunk& from, int fromIndex, const Archetype& to, Chunk& dst, int dstIndex) const {
    for (size_t pos = 0; pos < to._types.size(); ++pos) {
        const TypeIndex type = to._types[pos];
        const TypeInfo& info = TypeManager::GetInfo(type);
        const int srcPos = IndexOf(type);
        std::byte* target = info.IsTag() ? nullptr : to.Column(dst, int(pos)) + size_t(dstIndex) * info.Size;
        if (srcPos < 0) {
            if (target) info.DefaultConstruct(target);
            continue;
        }
        if (target) {
            const std::byte* source = Column(from, srcPos) + size_t(fromIndex) * info.Size;
            if (info.IsTrivial()) std::memcpy(target, source, info.Size);
            else info.CopyConstruct(target, source);
        }
        if (info.IsEnableable) {
            const bool on = (EnabledWords(from, srcPos)[fromIndex >> 6] >> (fromIndex & 63)) & 1u;
            if (!on) to.EnabledWords(dst, int(pos))[dstIndex >> 6] &= ~(1ull << (dstIndex & 63));
        }
    }
}

}  // namespace Velmora::Ecs
