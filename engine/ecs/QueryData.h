// The cached state of one query: its normalized description and the archetypes it matches, each
// with the enabled-mask slots to combine per chunk. The entity manager keeps one per distinct
// description and adds newly created archetypes to every query they match.
#pragma once

#include <vector>

#include "engine/ecs/Archetype.h"
#include "engine/ecs/EntityQueryDesc.h"

namespace Velmora::Ecs {

struct MatchedArchetype {
    Ecs::Archetype* Arch = nullptr;
    std::vector<int> MustBeOn;   // enabled slots that must be set (All)
    std::vector<int> MustBeOff;  // enabled slots that must be clear (Disabled, None)
    std::vector<int> AnyOn;      // at least one set, unless AnyAlwaysMet
    bool AnyAlwaysMet = true;
    bool NeedsFilter = false;

    ChunkMask Mask(const Chunk& chunk) const {
        ChunkMask mask = ChunkMask::FirstN(chunk.Count);
        if (!NeedsFilter) return mask;
        const int words = (chunk.Count + 63) / 64;
        for (int slot : MustBeOn) {
            const uint64_t* w = Arch->EnabledWordsBySlot(chunk, slot);
            for (int i = 0; i < words; ++i) mask.Words[i] &= w[i];
        }
        for (int slot : MustBeOff) {
            const uint64_t* w = Arch->EnabledWordsBySlot(chunk, slot);
            for (int i = 0; i < words; ++i) mask.Words[i] &= ~w[i];
        }
        if (!AnyAlwaysMet) {
            ChunkMask any;
            for (int slot : AnyOn) {
                const uint64_t* w = Arch->EnabledWordsBySlot(chunk, slot);
                for (int i = 0; i < words; ++i) any.Words[i] |= w[i];
            }
            mask &= any;
        }
        return mask;
    }
};

class QueryData {
public:
    explicit QueryData(EntityQueryDesc desc) : Desc(std::move(desc)) {}

    // Adds the archetype to the matches when it fits the description.
    void Consider(Archetype* archetype);

    EntityQueryDesc Desc;
    std::vector<MatchedArchetype> Matches;
};

}  // namespace Velmora::Ecs
