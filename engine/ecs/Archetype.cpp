/*
 * Lays out and manages the chunks that store entities sharing one set of component types. The
 * constructor fixes the layout once: a column per type that is not a tag, then one enabled mask
 * per enableable type, with offsets that hold for every chunk of the archetype. AllocateRun
 * reserves slots and switches their enabled bits on but leaves the values raw, so
 * ConstructDefaults, CopyToSlots or a move must fill them before they are read or destroyed. The
 * Plan methods work out once, per pair of archetypes, which columns are carried over, constructed
 * or destroyed. Chunks remember their positions in the chunk list and the list of those with room,
 * so leaving either takes constant time.
 */
#include "engine/ecs/Archetype.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/ecs/BuiltinComponents.h"

namespace Velmora::Ecs {

namespace {

constexpr size_t MaskBytes = sizeof(uint64_t) * Chunk::MaskWords;

// The alignment must be a power of two: AlignUp(20, 16) is 35 with its low four bits cleared, 32,
// and 32 stays 32.
size_t AlignUp(size_t value, size_t alignment) { return (value + alignment - 1) & ~(alignment - 1); }

// Only non-trivial managed values need their move functions called; other columns are relocated as
// plain bytes.
bool NeedsMoveCalls(const TypeInfo& info) { return info.Kind == StorageKind::Managed && !info.IsTrivial(); }


}  // namespace

Archetype::Archetype(std::vector<TypeIndex> sortedTypes) : _types(std::move(sortedTypes)) {
    // The types arrive sorted, so the last is the largest and sizes the lookup table. Types {2, 5}
    // give six entries: 2 maps to 0, 5 to 1, and the others stay -1 for absent.
    const TypeIndex maxType = _types.empty() ? -1 : _types.back();
    _typeToIndex.assign(size_t(maxType + 1), int16_t(-1));
    _columnOffsets.resize(_types.size());
    _strides.resize(_types.size());
    _enableSlots.assign(_types.size(), -1);

    size_t bytesPerEntity = 0;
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
        if (type == TypeOf<LinkedEntityGroup>()) _hasLinkedGroup = true;
    }

    padding += _chunkAlignment;
    const size_t overhead = padding + MaskBytes * size_t(_enableableCount);
    const size_t perEntity = std::max<size_t>(bytesPerEntity, 1);
    // The worst-case overhead is taken off before dividing, so the real layout cannot outgrow the
    // estimate. When even one entity does not fit, the capacity is still 1 and the chunk becomes
    // larger than TargetBytes.
    const size_t fit = Chunk::TargetBytes > overhead ? (Chunk::TargetBytes - overhead) / perEntity : 1;
    _chunkCapacity = int(std::clamp<size_t>(fit, 1, Chunk::MaxEntities));

    size_t offset = 0;
    for (size_t i = 0; i < _types.size(); ++i) {
        const TypeInfo& info = TypeManager::GetInfo(_types[i]);
        if (info.IsTag()) continue;
        // With a capacity of 10, a 4-byte column fills bytes 0 to 39, the next column starts at
        // 48, and if its values take 8 bytes the masks start at 128.
        offset = AlignUp(offset, std::max<size_t>(info.Alignment, 16));
        _columnOffsets[i] = uint32_t(offset);
        offset += size_t(info.Size) * size_t(_chunkCapacity);
        // Both offsets are the same because a relocation stays within this archetype, whichever
        // chunks the two slots are in.
        _relocations.push_back({_columnOffsets[i], _columnOffsets[i], info.Size, NeedsMoveCalls(info) ? &info : nullptr});
        _constructions.push_back({0, _columnOffsets[i], info.Size, &info});
        if (info.RemapToCopies) _remapColumns.push_back({_columnOffsets[i], info.Size, info.RemapToCopies});
    }
    offset = AlignUp(offset, 16);
    _enabledOffset = uint32_t(offset);
    offset += MaskBytes * size_t(_enableableCount);
    // aligned_alloc wants a size that is a multiple of the alignment, and the minimum of 1 gives
    // an archetype without columns or masks a real block too.
    _chunkBytes = AlignUp(std::max<size_t>(offset, 1), _chunkAlignment);
}

Archetype::~Archetype() {
    for (Chunk* chunk : _chunks) {
        // Slots from Count on hold no live values, so only those below it are destroyed.
        for (int i = 0; i < chunk->Count; ++i) DestroyValues(*chunk, i);
        std::free(chunk->Data);
        std::free(chunk->Ids);
        delete chunk;
    }
}

Chunk* Archetype::NewChunk() {
    auto* chunk = new Chunk();
    chunk->Owner = this;
    chunk->Capacity = _chunkCapacity;
    chunk->Data = static_cast<std::byte*>(std::aligned_alloc(_chunkAlignment, _chunkBytes));
    chunk->Ids = static_cast<Entity*>(std::malloc(sizeof(Entity) * size_t(_chunkCapacity)));
    // Freeing null does nothing, so this covers either allocation failing.
    if (!chunk->Data || !chunk->Ids) {
        std::free(chunk->Data);
        std::free(chunk->Ids);
        delete chunk;
        throw std::bad_alloc();
    }
    // Only the masks are cleared, because AllocateRun ORs its bits in and would otherwise keep
    // garbage; the columns stay uninitialised.
    std::memset(chunk->Data + _enabledOffset, 0, MaskBytes * size_t(_enableableCount));
    chunk->ListIndex = int(_chunks.size());
    _chunks.push_back(chunk);
    chunk->RoomIndex = int(_withRoom.size());
    _withRoom.push_back(chunk);
    return chunk;
}

// The last chunk takes the freed place in each list, which also works when the chunk is itself the
// last, but changes the order of the list. No values are destroyed and _entityCount is left alone,
// so the caller must have emptied the chunk first.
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
    std::free(chunk->Ids);
    delete chunk;
}

// Puts a chunk back among those with room, at the end, where AllocateRun looks first. It must not
// be on the list already, or it would be listed twice.
void Archetype::LeaveRoom(Chunk& chunk) {
    chunk.RoomIndex = int(_withRoom.size());
    _withRoom.push_back(&chunk);
}

Archetype::Run Archetype::AllocateRun(int wanted) {
    Chunk* chunk = _withRoom.empty() ? NewChunk() : _withRoom.back();
    const int first = chunk->Count;
    // A run stays within one chunk and may be shorter than wanted: with 90 of 100 slots taken and
    // 25 wanted it is 10, and the caller asks again for the other 15. A wanted count below 1 still
    // reserves one slot.
    const int count = std::clamp(chunk->Capacity - first, 1, std::max(wanted, 1));
    chunk->Count += count;
    for (int slot = 0; slot < _enableableCount; ++slot) {
        uint64_t* words = EnabledWordsBySlot(*chunk, slot);
        for (int i = first; i < first + count;) {
            const int bit = i & 63;
            const int span = std::min(64 - bit, first + count - i);
            // Sets the bits a word at a time: for first 60 and count 10, bits 60 to 63 of word 0,
            // then bits 0 to 5 of word 1. A span of 64 is handled apart because shifting by the
            // full width is undefined.
            words[i >> 6] |= (span == 64 ? ~0ull : ((1ull << span) - 1)) << bit;
            i += span;
        }
    }
    if (chunk->IsFull()) {
        Chunk* lastRoom = _withRoom.back();
        _withRoom[size_t(chunk->RoomIndex)] = lastRoom;
        lastRoom->RoomIndex = chunk->RoomIndex;
        _withRoom.pop_back();
        // Must come after the swap: the chunk came from the end of the list, so lastRoom is this
        // same chunk and the swap writes its RoomIndex. ReleaseChunk reads -1 as not listed.
        chunk->RoomIndex = -1;
    }
    _entityCount += count;
    return {chunk, first, count};
}

void Archetype::ConstructDefaults(Chunk& chunk, int first, int count) const {
    for (const Transfer::Column& column : _constructions)
        column.Info->DefaultConstructMany(chunk.Data + column.To + size_t(first) * column.Size, count);
}

// Copies one source entity into count slots that lie stride apart, starting at first. The slots
// must be raw, as values are constructed in them and nothing old is destroyed.
void Archetype::CopyToSlots(const Transfer& plan, const Chunk& from, int fromIndex, Chunk& dst, int first, int count,
                            int stride) {
    for (const Transfer::Column& column : plan.Shared) {
        const std::byte* source = from.Data + column.From + size_t(fromIndex) * column.Size;
        std::byte* target = dst.Data + column.To + size_t(first) * column.Size;
        const size_t step = size_t(stride) * column.Size;
        if (column.Info) column.Info->CopyConstructMany(target, step, source, count);
        else
            for (int n = 0; n < count; ++n, target += step) Detail::CopyBytes(target, source, column.Size);
    }
    for (const Transfer::Bit& bit : plan.Bits) {
        // AllocateRun has already enabled the new slots, so only a disabled source needs any
        // writing.
        if (Detail::TestBit(from.Owner->EnabledWordsBySlot(from, bit.From), fromIndex)) continue;
        uint64_t* words = dst.Owner->EnabledWordsBySlot(dst, bit.To);
        for (int n = 0; n < count; ++n) Detail::WriteBit(words, first + n * stride, false);
    }
    for (const Transfer::Column& column : plan.Constructed) {
        std::byte* target = dst.Data + column.To + size_t(first) * column.Size;
        for (int n = 0; n < count; ++n, target += size_t(stride) * column.Size) Detail::ConstructValue(column, target);
    }
}

// Ends the values but leaves Count and the bytes as they are; the caller must refill or drop the
// slot before it can be destroyed again.
void Archetype::DestroyValues(Chunk& chunk, int index) {
    for (int pos : _nonTrivial) {
        const TypeInfo& info = TypeManager::GetInfo(_types[size_t(pos)]);
        if (info.Destroy) info.Destroy(Column(chunk, pos) + size_t(index) * _strides[size_t(pos)]);
    }
}

Archetype::Transfer Archetype::PlanMoveTo(const Archetype& to) const {
    Transfer plan;
    for (size_t pos = 0; pos < to._types.size(); ++pos) {
        const TypeIndex type = to._types[pos];
        const TypeInfo& info = TypeManager::GetInfo(type);
        const int srcPos = IndexOf(type);
        if (srcPos >= 0) {
            if (!info.IsTag())
                plan.Shared.push_back({_columnOffsets[size_t(srcPos)], to._columnOffsets[pos], info.Size, NeedsMoveCalls(info) ? &info : nullptr});
            // Kept outside the tag test, since a tag without a column can still have an enabled
            // bit.
            if (info.IsEnableable) plan.Bits.push_back({_enableSlots[size_t(srcPos)], to._enableSlots[pos]});
        } else if (!info.IsTag()) {
            plan.Constructed.push_back({0, to._columnOffsets[pos], info.Size, &info, info.DefaultValue});
        }
    }
    for (size_t pos = 0; pos < _types.size(); ++pos) {
        if (to.Has(_types[pos])) continue;
        const TypeInfo& info = TypeManager::GetInfo(_types[pos]);
        // Only types missing from the target are listed; shared values travel to the new slot and
        // must not be destroyed in the old one.
        if (info.Destroy) plan.Destroyed.push_back({_columnOffsets[pos], 0, info.Size, &info});
    }
    return plan;
}

Archetype::Transfer Archetype::PlanCopyTo(const Archetype& to) const {
    Transfer plan;
    for (size_t pos = 0; pos < to._types.size(); ++pos) {
        const TypeIndex type = to._types[pos];
        const TypeInfo& info = TypeManager::GetInfo(type);
        const int srcPos = IndexOf(type);
        if (srcPos >= 0) {
            // Unlike a move, a copy leaves the source alive, so every non-trivial type needs its
            // copy constructor, not just managed ones. For the same reason the plan destroys
            // nothing.
            if (!info.IsTag())
                plan.Shared.push_back({_columnOffsets[size_t(srcPos)], to._columnOffsets[pos], info.Size, info.IsTrivial() ? nullptr : &info});
            if (info.IsEnableable) plan.Bits.push_back({_enableSlots[size_t(srcPos)], to._enableSlots[pos]});
        } else if (!info.IsTag()) {
            plan.Constructed.push_back({0, to._columnOffsets[pos], info.Size, &info, info.DefaultValue});
        }
    }
    return plan;
}

}  // namespace Velmora::Ecs
