// A chunk: fixed-size storage for up to MaxEntities entities of one archetype, laid out column by
// column (one array per non-tag component), plus one enabled mask of MaskWords 64-bit words per
// enableable component type. Chunks are large (256 KiB of columns, up to 8192 entities) because a
// loop over small components streams memory faster from long columns than from many short ones:
// at 64 KiB the restarts at every chunk boundary still cost a plain two-component loop about a
// quarter more than one over plain arrays. Blocks that large are mapped page by page as they
// fill, so a small archetype's mostly empty chunk costs little memory. The entity ids
// live in an array of their own beside the columns: most loops never read them, and keeping them
// out of the block lets the columns a loop streams lie back to back.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/ecs/Entity.h"

namespace Velmora::Ecs {

class Archetype;

inline constexpr int ChunkMaxEntities = 8192;
inline constexpr int ChunkMaskWords = ChunkMaxEntities / 64;

// Per-entity selection inside one chunk: bit i of word i/64 stands for entity i.
struct ChunkMask {
    uint64_t Words[ChunkMaskWords] = {};

    static ChunkMask FirstN(int n) {
        ChunkMask m;
        for (int w = 0; w < ChunkMaskWords && n > 0; ++w, n -= 64) m.Words[w] = n >= 64 ? ~0ull : (1ull << n) - 1;
        return m;
    }
    bool Test(int i) const { return (Words[i >> 6] >> (i & 63)) & 1u; }
    // The words that hold the first `count` entities.
    static constexpr int WordCount(int count) { return (count + 63) / 64; }
    int Count() const {
        int count = 0;
        for (uint64_t w : Words) count += std::popcount(w);
        return count;
    }
    bool IsEmpty() const {
        uint64_t any = 0;
        for (uint64_t w : Words) any |= w;
        return any == 0;
    }
    // The lowest set bit and one past the highest; both 0 when empty.
    int First() const {
        for (int w = 0; w < ChunkMaskWords; ++w)
            if (Words[w]) return w * 64 + std::countr_zero(Words[w]);
        return 0;
    }
    int End() const {
        for (int w = ChunkMaskWords; w-- > 0;)
            if (Words[w]) return w * 64 + 64 - std::countl_zero(Words[w]);
        return 0;
    }
    ChunkMask& operator&=(const ChunkMask& o) {
        for (int w = 0; w < ChunkMaskWords; ++w) Words[w] &= o.Words[w];
        return *this;
    }
    friend bool operator==(const ChunkMask&, const ChunkMask&) = default;

    // Calls f(index) for every set bit, lowest first.
    template <class F>
    void ForEachSet(F&& f) const {
        for (int w = 0; w < ChunkMaskWords; ++w) {
            uint64_t bits = Words[w];
            while (bits) {
                const int bit = std::countr_zero(bits);
                f(w * 64 + bit);
                bits &= bits - 1;
            }
        }
    }
};

struct Chunk {
    static constexpr int MaxEntities = ChunkMaxEntities;
    static constexpr int MaskWords = ChunkMaskWords;
    static constexpr size_t TargetBytes = 256 * 1024;

    Archetype* Owner = nullptr;
    std::byte* Data = nullptr;  // the columns, then the enabled masks
    Entity* Ids = nullptr;      // Capacity entries
    int Count = 0;
    int Capacity = 0;
    int ListIndex = 0;   // position in the owner's chunk list
    int RoomIndex = -1;  // position in the owner's list of chunks with room, -1 when full
    int PendingSlot = -1;  // used by a batch destroy while it gathers the chunk's dying slots

    Entity* Entities() { return Ids; }
    const Entity* Entities() const { return Ids; }
    bool IsFull() const { return Count == Capacity; }
};

}  // namespace Velmora::Ecs
