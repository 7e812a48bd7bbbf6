// A uniform grid of square cells over the XZ plane, hashed into a bucket table sized to the point
// count and rebuilt from scratch whenever the points move. Every point within one cell size of
// (x, z) lies in the 3 x 3 cells around it; ForEachNearbyRun hands those cells' points over.
//
// Cells are numbered row by row across the points' bounding box and the number taken modulo the
// table size, so that the three cells of a row are three neighbouring buckets: a 3 x 3 visit is
// three runs of Items(), and walking Items() in order sweeps the plane row by row, each point
// close in memory to its neighbours. A crowd spread thinner than the table, or with far
// outliers, wraps round the table: a bucket may then hold points of distant cells too, so callers
// still test the distance of each point offered.
//
// Build is a counting sort: inside a bucket the points keep their index order, so the order of a
// visit, and any sum taken along it, is the same on every run.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Velmora::Navigation {

class SpatialHashGrid {
public:
    // Sorts points (x[i], z[i]) into cells of side `cellSize` (> 0, finite), on the worker threads
    // when `parallel` is set; the result is the same either way. Reuses its storage, so a grid
    // rebuilt every frame for about as many points allocates nothing after the first.
    void Build(std::span<const float> x, std::span<const float> z, float cellSize, bool parallel = false);

    float CellSize() const { return _cellSize; }
    // Point indices in bucket order.
    std::span<const int32_t> Items() const { return _items; }

    // Calls visit(begin, end) for disjoint ranges [begin, end) of Items() that together hold every
    // point of the 3 x 3 cells around (x, z), each point once; as a rule the cell of (x, z) itself
    // comes first, so that a caller taking only the first few points takes the nearest cell's.
    template <class F>
    void ForEachNearbyRun(float x, float z, F&& visit) const {
        ForEachRunWithin(x, z, 1, std::forward<F>(visit));
    }
    // The same for the (2 rings + 1)^2 cells around (x, z), so every point within `rings` cell
    // sizes; after the point's own cell, the nearer rows come first (rings from 1 to MaxRings).
    static constexpr int MaxRings = 4;
    template <class F>
    void ForEachRunWithin(float x, float z, int rings, F&& visit) const;

private:
    struct CellCoordinates {
        int64_t X, Z;
    };
    struct BucketRun {
        uint64_t First, Last;
    };
    CellCoordinates CellOf(float x, float z) const;
    // The buckets of `count` rows of `width` buckets starting at the given buckets, split where
    // they wrap round the table and merged where they meet, so that no bucket is named twice;
    // returns the run count (at most twice the rows).
    int MergeRows(const uint64_t* rowStarts, int count, uint64_t width, BucketRun* runs) const;
    uint64_t BucketOf(int64_t cellX, int64_t cellZ) const {
        return (uint64_t(cellZ - _originZ) * _rowLength + uint64_t(cellX - _originX)) & _mask;
    }

    // The sort's fixed split: blocks of points, partitions of the bucket table.
    static constexpr int BlockCount = 64;
    static constexpr int PartitionCount = 64;

    float _cellSize = 1.0f;
    float _inverseCellSize = 1.0f;
    int64_t _originX = 0, _originZ = 0;
    uint64_t _rowLength = 3;
    uint64_t _mask = 0;
    std::vector<int32_t> _bucketStart;  // one entry past the table: bucket b is [start[b], start[b + 1])
    std::vector<uint32_t> _pointBucket;
    std::vector<int32_t> _blockOffsets;  // per block and partition
    std::vector<int32_t> _partitioned;   // point indices grouped by partition
    std::vector<int32_t> _items;
};

inline SpatialHashGrid::CellCoordinates SpatialHashGrid::CellOf(float x, float z) const {
    // Far-off and non-finite coordinates share the outermost cells instead of overflowing the cast.
    constexpr float Limit = float(int64_t(1) << 40);
    auto coordinate = [this](float value) {
        const float scaled = value * _inverseCellSize;
        if (!(scaled > -Limit)) return -(int64_t(1) << 40);
        if (!(scaled < Limit)) return int64_t(1) << 40;
        // Rounded down by hand: std::floor is a library call on the baseline instruction set.
        const int64_t truncated = int64_t(scaled);
        return truncated - int64_t(float(truncated) > scaled);
    };
    return {coordinate(x), coordinate(z)};
}

template <class F>
void SpatialHashGrid::ForEachRunWithin(float x, float z, int rings, F&& visit) const {
    if (_items.empty()) return;
    rings = rings < 1 ? 1 : rings > MaxRings ? MaxRings : rings;
    const CellCoordinates cell = CellOf(x, z);
    const uint64_t width = uint64_t(2 * rings + 1);
    // Rows nearest first: the point's own, then one below and one above, and so on.
    uint64_t starts[2 * MaxRings + 1];
    int rows = 0;
    starts[rows++] = BucketOf(cell.X - rings, cell.Z);
    for (int r = 1; r <= rings; ++r) {
        starts[rows++] = BucketOf(cell.X - rings, cell.Z - r);
        starts[rows++] = BucketOf(cell.X - rings, cell.Z + r);
    }
    // Almost always the rows lie apart, in order and unwrapped.
    const uint64_t lowest = starts[rows - 2];
    const uint64_t highest = starts[rows - 1];
    bool apart = highest + width - 1 <= _mask && lowest <= highest;
    for (int r = 1; apart && r < rows; ++r) {
        // Row z + r - 1 ends before row z + r starts, for every pair of neighbouring rows.
        const uint64_t row = BucketOf(cell.X - rings, cell.Z - rings + r);
        const uint64_t previous = BucketOf(cell.X - rings, cell.Z - rings + r - 1);
        apart = previous + width <= row;
    }
    if (apart) {
        const uint64_t own = starts[0] + uint64_t(rings);
        const uint64_t pieces[][2] = {{own, own + 1}, {starts[0], own}, {own + 1, starts[0] + width}};
        for (const auto& piece : pieces) {
            const int32_t begin = _bucketStart[size_t(piece[0])];
            const int32_t end = _bucketStart[size_t(piece[1])];
            if (begin != end) visit(begin, end);
        }
        for (int r = 1; r < rows; ++r) {
            const int32_t begin = _bucketStart[size_t(starts[r])];
            const int32_t end = _bucketStart[size_t(starts[r] + width)];
            if (begin != end) visit(begin, end);
        }
        return;
    }
    BucketRun runs[2 * (2 * MaxRings + 1)];
    const int count = MergeRows(starts, rows, width, runs);
    for (int i = 0; i < count; ++i) {
        const int32_t begin = _bucketStart[size_t(runs[i].First)];
        const int32_t end = _bucketStart[size_t(runs[i].Last) + 1];
        if (begin != end) visit(begin, end);
    }
}

}  // namespace Velmora::Navigation
