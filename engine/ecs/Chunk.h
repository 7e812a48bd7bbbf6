// A chunk: fixed-size storage for up to 128 entities of one archetype, laid out column by column
// (the entity array first, then one array per non-tag component), plus two 64-bit enabled masks
// per enableable component type.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/ecs/Entity.h"

namespace Velmora::Ecs {

class Archetype;

// Per-entity selection inside one chunk: bit i of word i/64 stands for entity i.
struct ChunkMask {
    uint64_t Words[2] = {0, 0};

    static ChunkMask FirstN(int n) {
        ChunkMask m;
        m.Words[0] = n >= 64 ? ~0ull : (n <= 0 ? 0ull : (1ull << n) - 1);
        m.Words[1] = n >= 128 ? ~0ull : (n <= 64 ? 0ull : (1ull << (n - 64)) - 1);
        return m;
    }
    bool Test(int i) const { return (Words[i >> 6] >> (i & 63)) & 1u; }
    int Count() const { return std::popcount(Words[0]) + std::popcount(Words[1]); }
    bool IsEmpty() const { return (Words[0] | Words[1]) == 0; }
    ChunkMask& operator&=(const ChunkMask& o) {
        Words[0] &= o.Words[0];
        Words[1] &= o.Words[1];
        return *this;
    }
    friend bool operator==(const ChunkMask&, const ChunkMask&) = default;

    // Calls f(index) for every set bit, lowest first.
    template <class F>
    void ForEachSet(F&& f) const {
        for (int w = 0; w < 2; ++w) {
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
    static constexpr int MaxEntities = 128;
    static constexpr size_t TargetBytes = 16 * 1024;

    Archetype* Owner = nullptr;
    std::byte* Data = nullptr;  // the columns, then the enabled masks
    int Count = 0;
    int Capacity = 0;
    int ListIndex = 0;   // position in the owner's chunk list
    int RoomIndex = -1;  // position in the owner's list of chunks with room, -1 when full

    Entity* Entities() { return reinterpret_cast<Entity*>(Data); }
    const Entity* Entities() const { return reinterpret_cast<const Entity*>(Data); }
    bool IsFull() const { return Count == Capacity; }
};

}  // namespace Velmora::Ecs
