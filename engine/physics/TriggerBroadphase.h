// Finds every overlapping pair of bodies in which at least one is a trigger, and sorts the pairs
// by (EntityA.Index, EntityB.Index) with EntityA.Index < EntityB.Index.
//
// Why a uniform grid over the triggers alone, rebuilt every step:
// - The fight is a crowd on a plane: thousands of moving bodies of similar size among a few
//   hundred triggers. Sweep-and-prune on one axis degrades there, since a body's interval on any
//   one axis overlaps those of every body in a wide stripe of the crowd; a grid only looks at a
//   body's own neighbourhood.
// - Only pairs with a trigger matter, so only triggers go into the grid and only bodies within
//   the triggers' overall bounds ask it. With few triggers the grid is small enough to stay in
//   cache, and pairs of two plain bodies are never looked at.
// - Bodies move every step and nothing is kept between steps, so a rebuild (counting sorts into
//   buckets) costs no more than an update would and cannot go stale.
// - Memory order decides the speed: the bodies that ask are first copied into the order of the
//   bucket of their low cell, so that a query, its neighbours' queries and the exact tests they
//   lead to all read nearby memory rather than jumping through the bodies' storage order.
// The cell size follows the triggers' mean size. A trigger covering more than MaxCellsPerTrigger
// cells is tested against every asking body instead, and a body covering more cells than there
// are triggers tests every trigger instead, so one huge shape cannot flood the grid.
//
// A pair is found exactly once: in the cell holding the low corner of the two bounding boxes'
// overlap, and for two triggers only from the one earlier in that order. Queries run in parallel
// over blocks of bodies, each block writing its own list; the lists are joined and sorted, so the
// result is the same for any thread count. Buffers are kept between calls: once they have grown
// to the largest step, a call allocates nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/PlacedShape.h"
#include "engine/physics/TriggerEvent.h"

namespace Velmora::Physics {

class TriggerBroadphase {
public:
    static constexpr int MaxCellsPerTrigger = 256;
    // Cell side as a multiple of the triggers' mean largest side: a typical trigger covers one
    // or two cells per axis and a typical body no more.
    static constexpr float CellSizeFactor = 2.0f;

    // The bodies of one step, index by index. A body whose bounds are not finite is left out.
    struct Bodies {
        std::span<const Ecs::Entity> Entities;
        std::span<const Aabb> Bounds;
        std::span<const PlacedShape> Shapes;
        std::span<const uint8_t> IsTrigger;
    };

    // Replaces `pairs` with this step's pairs, sorted.
    void FindPairs(const Bodies& bodies, std::vector<TriggerEvent>& pairs);

private:
    struct Cell {
        int32_t X, Y, Z;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    // One cell of a trigger in the grid, by the trigger's slot.
    struct Entry {
        Cell At;
        int32_t Slot;
    };

    struct BlockCount {
        int64_t Triggers = 0, Grid = 0, Oversized = 0, Entries = 0;
    };

    bool ChooseCells(const Bodies& bodies);
    void SortSlots(const Bodies& bodies);
    void BuildGrid();
    void Query(int32_t slot, std::vector<TriggerEvent>& out) const;
    Cell CellOf(const float3& point) const;
    uint32_t BucketOf(const Cell& cell) const;

    float _inverseCellSize = 1.0f;
    Aabb _triggerBounds;  // around every finite trigger: bodies outside it never ask
    // Buckets are the grid's cells from _origin on, wrapped around a box of 2^bits cells per
    // axis, X fastest: neighbouring cells sit in neighbouring buckets.
    Cell _origin{0, 0, 0};
    uint32_t _bitsX = 0, _bitsY = 0, _bitsZ = 0;
    uint32_t _buckets = 1;

    // The asking bodies ("slots"), in bucket order of their low cell.
    std::vector<Ecs::Entity> _slotEntity;
    std::vector<Aabb> _slotBounds;
    std::vector<Cell> _slotLow;
    std::vector<PlacedShape> _slotShape;
    std::vector<uint8_t> _slotIsTrigger;

    std::vector<int32_t> _triggerSlots;  // every trigger, in slot order
    std::vector<int32_t> _gridSlots;     // the triggers kept in the grid
    std::vector<int32_t> _oversized;     // the triggers tested directly
    std::vector<int64_t> _entryStart;    // per grid trigger, into _unsorted
    std::vector<Entry> _unsorted;
    std::vector<Entry> _entries;         // grouped by bucket
    std::vector<uint32_t> _bucketStart;
    std::vector<uint32_t> _keys;         // scratch: a bucket per body or per entry
    std::vector<uint32_t> _keyStart;     // scratch: bucket starts of a counting sort
    std::vector<uint32_t> _keyCursor;    // scratch: where a counting sort places next
    std::vector<BlockCount> _blockCounts;  // scratch: running totals per block of slots
    std::vector<int32_t> _order;         // scratch: the body of each slot
    std::vector<std::vector<TriggerEvent>> _blockPairs;
};

}  // namespace Velmora::Physics
