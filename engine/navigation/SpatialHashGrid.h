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
    void ForEachNearbyRun(float x, float z, F&& visit) const;

private:
    struct CellCoordinates {
        int64_t X, Z;
    };
    struct BucketRun {
        uint64_t First, Last;
    };
    CellCoordinates CellOf(float x, float z) const;
    // The buckets of three rows starting at the given buckets, split where they wrap round the
    // table and merged where they meet, so that no bucket is named twice; returns the run count.
    int MergeRows(uint64_t below, uint64_t middle, uint64_t above, BucketRun* runs) const;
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
void SpatialHashGrid::ForEachNearbyRun(float x, float z, F&& visit) const {
    if (_items.empty()) return;
    const CellCoordinates cell = CellOf(x, z);
    const uint64_t below = BucketOf(cell.X - 1, cell.Z - 1);
    const uint64_t middle = BucketOf(cell.X - 1, cell.Z);
    const uint64_t above = BucketOf(cell.X - 1, cell.Z + 1);
    // Almost always the three rows lie apart, in order and unwrapped.
    if (below + 2 < middle && middle + 2 < above && above + 2 <= _mask) {
        const uint64_t pieces[][2] = {{middle + 1, middle + 2}, {middle, middle + 1}, {middle + 2, middle + 3},
                                      {below, below + 3}, {above, above + 3}};
        for (const auto& piece : pieces) {
            const int32_t begin = _bucketStart[size_t(piece[0])];
            const int32_t end = _bucketStart[size_t(piece[1])];
            if (begin != end) visit(begin, end);
        }
        return;
    }
    BucketRun runs[6];
    const int count = MergeRows(below, middle, above, runs);
    for (int i = 0; i < count; ++i) {
        const int32_t begin = _bucketStart[size_t(runs[i].First)];
        const int32_t end = _bucketStart[size_t(runs[i].Last) + 1];
        if (begin != end) visit(begin, end);
    }
}

}  // namespace Velmora::Navigation
