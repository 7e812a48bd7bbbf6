#include "engine/physics/TriggerBroadphase.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_reduce.h>
#include <tbb/parallel_sort.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace Velmora::Physics {

namespace {

// Slots per query task: enough work per task to hide the scheduling, few enough tasks' lists to
// join cheaply.
constexpr int QueryBlockSize = 256;
// Grain of the plain per-body loops.
constexpr size_t BodyGrain = 2048;
// Keeps cell coordinates, their differences and loop counters far from int32 overflow, however
// far out a body is.
constexpr float CellCoordinateLimit = float(1 << 29);
// Below this the cell size would turn the inverse into infinity; real shapes are far larger.
constexpr float MinCellSize = 1e-6f;
// No axis of the bucket box wraps more than 2^20 cells; the bucket count caps the product.
constexpr uint32_t MaxAxisBits = 20;
constexpr uint32_t NoBucket = std::numeric_limits<uint32_t>::max();

int64_t CellCountOf(int32_t loX, int32_t loY, int32_t loZ, int32_t hiX, int32_t hiY, int32_t hiZ) {
    const int64_t nx = int64_t(hiX) - loX + 1;
    const int64_t ny = int64_t(hiY) - loY + 1;
    const int64_t nz = int64_t(hiZ) - loZ + 1;
    if (nx <= 0 || ny <= 0 || nz <= 0) return 0;
    // Each side is below 2^31, so only the last product can overflow.
    const int64_t area = nx * ny;
    return area > std::numeric_limits<int64_t>::max() / nz ? std::numeric_limits<int64_t>::max() : area * nz;
}

uint32_t BitsFor(int64_t extent) {
    if (extent <= 1) return 0;
    return std::min<uint32_t>(MaxAxisBits, uint32_t(std::bit_width(uint64_t(extent - 1))));
}

// Counting sort by key (NoBucket: left out), in parallel: counts and places through atomic
// increments, so the items of one bucket land in no particular order. Calls place(item,
// position) for every kept item, leaves in `start` where each bucket begins (the total at
// start[buckets]) and returns how many items were kept.
template <class Place>
uint32_t CountingSort(std::span<const uint32_t> keys, uint32_t buckets, std::vector<uint32_t>& start,
                      std::vector<uint32_t>& cursor, Place&& place) {
    start.assign(size_t(buckets) + 1, 0);
    tbb::parallel_for(tbb::blocked_range<size_t>(0, keys.size(), BodyGrain), [&](const tbb::blocked_range<size_t>& range) {
        for (size_t i = range.begin(); i != range.end(); ++i)
            if (keys[i] != NoBucket) std::atomic_ref<uint32_t>(start[keys[i]]).fetch_add(1, std::memory_order_relaxed);
    });
    uint32_t sum = 0;
    for (uint32_t b = 0; b < buckets; ++b) sum += std::exchange(start[b], sum);
    start[buckets] = sum;
    cursor.assign(start.begin(), start.end());
    tbb::parallel_for(tbb::blocked_range<size_t>(0, keys.size(), BodyGrain), [&](const tbb::blocked_range<size_t>& range) {
        for (size_t i = range.begin(); i != range.end(); ++i)
            if (keys[i] != NoBucket)
                place(i, std::atomic_ref<uint32_t>(cursor[keys[i]]).fetch_add(1, std::memory_order_relaxed));
    });
    return sum;
}

bool ByEntityIndex(const TriggerEvent& a, const TriggerEvent& b) {
    if (a.EntityA.Index != b.EntityA.Index) return a.EntityA.Index < b.EntityA.Index;
    return a.EntityB.Index < b.EntityB.Index;
}

struct TriggerSummary {
    int64_t Count = 0;
    double SideSum = 0.0;
    Aabb Bounds{float3(std::numeric_limits<float>::infinity()), float3(-std::numeric_limits<float>::infinity())};

    void Add(const TriggerSummary& other) {
        Count += other.Count;
        SideSum += other.SideSum;
        Bounds.Min = glm::min(Bounds.Min, other.Bounds.Min);
        Bounds.Max = glm::max(Bounds.Max, other.Bounds.Max);
    }
};

}  // namespace

// Inlined by force: returned as a value, the three coordinates go through the stack and stall
// every caller on the reload. Floor by hand: without SSE4.1 std::floor is a library call.
[[gnu::always_inline]] inline TriggerBroadphase::Cell TriggerBroadphase::CellOf(const float3& point) const {
    auto axis = [this](float value) {
        const float scaled = std::clamp(value * _inverseCellSize, -CellCoordinateLimit, CellCoordinateLimit);
        const int32_t truncated = int32_t(scaled);
        return truncated - int32_t(scaled < float(truncated));
    };
    return {axis(point.x), axis(point.y), axis(point.z)};
}

[[gnu::always_inline]] inline uint32_t TriggerBroadphase::BucketOf(const Cell& cell) const {
    // Unsigned wrap-around makes cells below the origin wrap like those above the box.
    const uint32_t x = uint32_t(cell.X - _origin.X) & ((1u << _bitsX) - 1);
    const uint32_t y = uint32_t(cell.Y - _origin.Y) & ((1u << _bitsY) - 1);
    const uint32_t z = uint32_t(cell.Z - _origin.Z) & ((1u << _bitsZ) - 1);
    return (((y << _bitsZ) | z) << _bitsX) | x;
}

void TriggerBroadphase::FindPairs(const Bodies& bodies, std::vector<TriggerEvent>& pairs) {
    pairs.clear();
    if (!ChooseCells(bodies)) return;
    SortSlots(bodies);
    BuildGrid();

    const int slots = int(_slotEntity.size());
    const int blocks = (slots + QueryBlockSize - 1) / QueryBlockSize;
    if (int(_blockPairs.size()) < blocks) _blockPairs.resize(size_t(blocks));
    tbb::parallel_for(tbb::blocked_range<int>(0, blocks), [&](const tbb::blocked_range<int>& range) {
        for (int block = range.begin(); block != range.end(); ++block) {
            std::vector<TriggerEvent>& out = _blockPairs[size_t(block)];
            out.clear();
            const int end = std::min(slots, (block + 1) * QueryBlockSize);
            for (int slot = block * QueryBlockSize; slot < end; ++slot) Query(slot, out);
        }
    });

    size_t total = 0;
    for (int block = 0; block < blocks; ++block) total += _blockPairs[size_t(block)].size();
    pairs.resize(total);
    auto at = pairs.begin();
    for (int block = 0; block < blocks; ++block)
        at = std::copy(_blockPairs[size_t(block)].begin(), _blockPairs[size_t(block)].end(), at);
    // Pairs are unique, so any sort gives the one order whatever the thread count.
    tbb::parallel_sort(pairs.begin(), pairs.end(), ByEntityIndex);
}

bool TriggerBroadphase::ChooseCells(const Bodies& bodies) {
    const size_t count = bodies.Entities.size();
    // Deterministic, so that the cell size, a sum of floats, is the same for any thread count.
    const TriggerSummary triggers = tbb::parallel_deterministic_reduce(
        tbb::blocked_range<size_t>(0, count, BodyGrain), TriggerSummary{},
        [&](const tbb::blocked_range<size_t>& range, TriggerSummary summary) {
            for (size_t body = range.begin(); body != range.end(); ++body) {
                const Aabb& bounds = bodies.Bounds[body];
                if (!bodies.IsTrigger[body] || !bounds.IsFinite()) continue;
                ++summary.Count;
                summary.SideSum += bounds.LargestSide();
                summary.Bounds.Min = glm::min(summary.Bounds.Min, bounds.Min);
                summary.Bounds.Max = glm::max(summary.Bounds.Max, bounds.Max);
            }
            return summary;
        },
        [](TriggerSummary a, const TriggerSummary& b) {
            a.Add(b);
            return a;
        });
    if (triggers.Count == 0) {
        _slotEntity.clear();
        return false;
    }
    _triggerBounds = triggers.Bounds;
    const float meanSide = float(triggers.SideSum / double(triggers.Count));
    // Point-sized triggers leave no size to follow; any cell size is then as good as another.
    const float cellSize = meanSide > 0.0f ? std::max(meanSide * CellSizeFactor, MinCellSize) : 1.0f;
    _inverseCellSize = 1.0f / cellSize;

    // The bucket box: the cell range of the triggers kept in the grid, rounded up to powers of
    // two, shrunk along its longest axis until it holds no more than twice as many buckets as
    // there are entries.
    struct Range {
        int64_t Entries = 0;
        int64_t Low[3] = {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max(),
                          std::numeric_limits<int64_t>::max()};
        int64_t High[3] = {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::min(),
                           std::numeric_limits<int64_t>::min()};
        void Add(const Range& other) {
            Entries += other.Entries;
            for (int a = 0; a < 3; ++a) {
                Low[a] = std::min(Low[a], other.Low[a]);
                High[a] = std::max(High[a], other.High[a]);
            }
        }
    };
    const Range range = tbb::parallel_reduce(
        tbb::blocked_range<size_t>(0, count, BodyGrain), Range{},
        [&](const tbb::blocked_range<size_t>& part, Range r) {
            for (size_t body = part.begin(); body != part.end(); ++body) {
                const Aabb& bounds = bodies.Bounds[body];
                if (!bodies.IsTrigger[body] || !bounds.IsFinite()) continue;
                const Cell lo = CellOf(bounds.Min);
                const Cell hi = CellOf(bounds.Max);
                const int64_t cells = CellCountOf(lo.X, lo.Y, lo.Z, hi.X, hi.Y, hi.Z);
                if (cells > MaxCellsPerTrigger) continue;
                r.Entries += cells;
                r.Low[0] = std::min<int64_t>(r.Low[0], lo.X);
                r.Low[1] = std::min<int64_t>(r.Low[1], lo.Y);
                r.Low[2] = std::min<int64_t>(r.Low[2], lo.Z);
                r.High[0] = std::max<int64_t>(r.High[0], hi.X);
                r.High[1] = std::max<int64_t>(r.High[1], hi.Y);
                r.High[2] = std::max<int64_t>(r.High[2], hi.Z);
            }
            return r;
        },
        [](Range a, const Range& b) {
            a.Add(b);
            return a;
        });
    uint32_t bits[3] = {0, 0, 0};
    _origin = {0, 0, 0};
    if (range.Entries > 0) {
        for (int a = 0; a < 3; ++a) bits[a] = BitsFor(range.High[a] - range.Low[a] + 1);
        _origin = {int32_t(range.Low[0]), int32_t(range.Low[1]), int32_t(range.Low[2])};
    }
    const uint32_t budget = std::clamp<uint32_t>(
        uint32_t(std::bit_width(uint64_t(std::max<int64_t>(1, 2 * range.Entries) - 1))), 6, 30);
    while (bits[0] + bits[1] + bits[2] > budget) {
        int largest = 0;
        for (int a = 1; a < 3; ++a)
            if (bits[a] > bits[largest]) largest = a;
        --bits[largest];
    }
    _bitsX = bits[0];
    _bitsY = bits[1];
    _bitsZ = bits[2];
    _buckets = 1u << (_bitsX + _bitsY + _bitsZ);
    return true;
}

void TriggerBroadphase::SortSlots(const Bodies& bodies) {
    const size_t count = bodies.Entities.size();
    _keys.resize(count);
    tbb::parallel_for(tbb::blocked_range<size_t>(0, count, BodyGrain), [&](const tbb::blocked_range<size_t>& range) {
        for (size_t body = range.begin(); body != range.end(); ++body) {
            const Aabb& bounds = bodies.Bounds[body];
            _keys[body] = bounds.Overlaps(_triggerBounds) && bounds.IsFinite() ? BucketOf(CellOf(bounds.Min)) : NoBucket;
        }
    });
    _order.resize(count);
    _order.resize(CountingSort(_keys, _buckets, _keyStart, _keyCursor,
                               [&](size_t body, uint32_t slot) { _order[slot] = int32_t(body); }));
    // Slot order decides which body of a pair asks and which of two triggers reports, so it
    // must not depend on the threads: each bucket goes back to body order.
    tbb::parallel_for(tbb::blocked_range<uint32_t>(0, _buckets, 4096), [&](const tbb::blocked_range<uint32_t>& range) {
        for (uint32_t b = range.begin(); b != range.end(); ++b)
            if (_keyStart[b + 1] - _keyStart[b] > 1) std::sort(_order.begin() + _keyStart[b], _order.begin() + _keyStart[b + 1]);
    });

    const size_t slots = _order.size();
    _slotEntity.resize(slots);
    _slotBounds.resize(slots);
    _slotLow.resize(slots);
    _slotShape.resize(slots);
    _slotIsTrigger.resize(slots);
    tbb::parallel_for(tbb::blocked_range<size_t>(0, slots, BodyGrain), [&](const tbb::blocked_range<size_t>& range) {
        for (size_t slot = range.begin(); slot != range.end(); ++slot) {
            const size_t body = size_t(_order[slot]);
            _slotEntity[slot] = bodies.Entities[body];
            _slotBounds[slot] = bodies.Bounds[body];
            _slotLow[slot] = CellOf(bodies.Bounds[body].Min);
            _slotShape[slot] = bodies.Shapes[body];
            _slotIsTrigger[slot] = bodies.IsTrigger[body];
        }
    });
}

void TriggerBroadphase::BuildGrid() {
    // Counted per block of slots, then written at each block's offsets, so that the lists come
    // out in slot order.
    const size_t slots = _slotEntity.size();
    const size_t blocks = (slots + BodyGrain - 1) / BodyGrain;
    _blockCounts.assign(blocks + 1, BlockCount{});
    auto cellsOf = [&](size_t slot) {
        const Cell& lo = _slotLow[slot];
        const Cell hi = CellOf(_slotBounds[slot].Max);
        return CellCountOf(lo.X, lo.Y, lo.Z, hi.X, hi.Y, hi.Z);
    };
    tbb::parallel_for(size_t(0), blocks, [&](size_t block) {
        BlockCount& counted = _blockCounts[block + 1];
        for (size_t slot = block * BodyGrain, end = std::min(slots, slot + BodyGrain); slot < end; ++slot) {
            if (!_slotIsTrigger[slot]) continue;
            ++counted.Triggers;
            const int64_t cells = cellsOf(slot);
            if (cells > MaxCellsPerTrigger) {
                ++counted.Oversized;
            } else {
                ++counted.Grid;
                counted.Entries += cells;
            }
        }
    });
    for (size_t block = 1; block <= blocks; ++block) {
        BlockCount& at = _blockCounts[block];
        const BlockCount& before = _blockCounts[block - 1];
        at.Triggers += before.Triggers;
        at.Grid += before.Grid;
        at.Oversized += before.Oversized;
        at.Entries += before.Entries;
    }
    const BlockCount& all = _blockCounts[blocks];
    _triggerSlots.resize(size_t(all.Triggers));
    _gridSlots.resize(size_t(all.Grid));
    _oversized.resize(size_t(all.Oversized));
    _entryStart.resize(size_t(all.Grid) + 1);
    _entryStart[size_t(all.Grid)] = all.Entries;
    tbb::parallel_for(size_t(0), blocks, [&](size_t block) {
        BlockCount at = _blockCounts[block];
        for (size_t slot = block * BodyGrain, end = std::min(slots, slot + BodyGrain); slot < end; ++slot) {
            if (!_slotIsTrigger[slot]) continue;
            _triggerSlots[size_t(at.Triggers++)] = int32_t(slot);
            const int64_t cells = cellsOf(slot);
            if (cells > MaxCellsPerTrigger) {
                _oversized[size_t(at.Oversized++)] = int32_t(slot);
            } else {
                _entryStart[size_t(at.Grid)] = at.Entries;
                _gridSlots[size_t(at.Grid++)] = int32_t(slot);
                at.Entries += cells;
            }
        }
    });
    const int64_t total = all.Entries;

    // Triggers come in bucket order of their low cells, so their cells come out nearly sorted
    // and the sort below writes close to where it last wrote.
    _unsorted.resize(size_t(total));
    _keys.resize(size_t(total));
    tbb::parallel_for(tbb::blocked_range<size_t>(0, _gridSlots.size(), 256), [&](const tbb::blocked_range<size_t>& range) {
        for (size_t k = range.begin(); k != range.end(); ++k) {
            const int32_t slot = _gridSlots[k];
            const Cell& lo = _slotLow[size_t(slot)];
            const Cell hi = CellOf(_slotBounds[size_t(slot)].Max);
            size_t entry = size_t(_entryStart[k]);
            for (int32_t y = lo.Y; y <= hi.Y; ++y)
                for (int32_t z = lo.Z; z <= hi.Z; ++z)
                    for (int32_t x = lo.X; x <= hi.X; ++x) {
                        const Cell cell{x, y, z};
                        _unsorted[entry] = {cell, slot};
                        _keys[entry++] = BucketOf(cell);
                    }
        }
    });
    _entries.resize(size_t(total));
    // The order inside a bucket changes nothing: every entry of a bucket is looked at.
    CountingSort(_keys, _buckets, _bucketStart, _keyCursor,
                 [&](size_t i, uint32_t position) { _entries[position] = _unsorted[i]; });
}

void TriggerBroadphase::Query(int32_t slot, std::vector<TriggerEvent>& out) const {
    const Aabb& bounds = _slotBounds[size_t(slot)];
    const bool isTrigger = _slotIsTrigger[size_t(slot)] != 0;
    // Two triggers find each other; only the earlier slot reports.
    auto skip = [&](int32_t other) { return other == slot || (isTrigger && other < slot); };
    auto report = [&](int32_t other) {
        if (!ShapesOverlap(_slotShape[size_t(slot)], _slotShape[size_t(other)])) return;
        Ecs::Entity a = _slotEntity[size_t(slot)];
        Ecs::Entity b = _slotEntity[size_t(other)];
        if (b.Index < a.Index) std::swap(a, b);
        out.push_back({a, b});
    };
    auto testDirectly = [&](int32_t other) {
        if (!skip(other) && bounds.Overlaps(_slotBounds[size_t(other)])) report(other);
    };

    const Cell& lo = _slotLow[size_t(slot)];
    const Cell hi = CellOf(bounds.Max);
    if (CellCountOf(lo.X, lo.Y, lo.Z, hi.X, hi.Y, hi.Z) > int64_t(_triggerSlots.size())) {
        for (const int32_t other : _triggerSlots) testDirectly(other);
        return;
    }
    for (int32_t y = lo.Y; y <= hi.Y; ++y)
        for (int32_t z = lo.Z; z <= hi.Z; ++z)
            for (int32_t x = lo.X; x <= hi.X; ++x) {
                const Cell cell{x, y, z};
                const uint32_t bucket = BucketOf(cell);
                for (uint32_t i = _bucketStart[bucket], end = _bucketStart[bucket + 1]; i < end; ++i) {
                    const Entry& entry = _entries[i];
                    if (!(entry.At == cell) || skip(entry.Slot)) continue;
                    if (!bounds.Overlaps(_slotBounds[size_t(entry.Slot)])) continue;
                    // The cell of the overlap's low corner is the one cell of both where this
                    // pair is looked at.
                    const Cell& otherLow = _slotLow[size_t(entry.Slot)];
                    if (std::max(lo.X, otherLow.X) != x || std::max(lo.Y, otherLow.Y) != y ||
                        std::max(lo.Z, otherLow.Z) != z)
                        continue;
                    report(entry.Slot);
                }
            }
    for (const int32_t other : _oversized) testDirectly(other);
}

}  // namespace Velmora::Physics
