#include "engine/navigation/SpatialHashGrid.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>
#include <cmath>
#include <stdexcept>

namespace Velmora::Navigation {

int SpatialHashGrid::MergeRows(const uint64_t* rowStarts, int rows, uint64_t width, BucketRun* runs) const {
    BucketRun pieces[2 * (2 * MaxRings + 1)];
    int count = 0;
    for (int r = 0; r < rows; ++r) {
        const uint64_t left = rowStarts[r];
        if (width > _mask) {
            // A row as wide as the table covers all of it.
            pieces[count++] = {0, _mask};
            continue;
        }
        const uint64_t right = (left + width - 1) & _mask;
        if (left <= right) {
            pieces[count++] = {left, right};
        } else {
            pieces[count++] = {left, _mask};
            pieces[count++] = {0, right};
        }
    }
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && pieces[j].First < pieces[j - 1].First; --j) std::swap(pieces[j], pieces[j - 1]);
    int merged = 0;
    for (int i = 0; i < count; ++i) {
        if (merged > 0 && pieces[i].First <= runs[merged - 1].Last + 1)
            runs[merged - 1].Last = std::max(runs[merged - 1].Last, pieces[i].Last);
        else
            runs[merged++] = pieces[i];
    }
    return merged;
}

void SpatialHashGrid::Build(std::span<const float> x, std::span<const float> z, float cellSize, bool parallel) {
    if (x.size() != z.size()) throw std::invalid_argument("SpatialHashGrid: x and z hold different point counts");
    if (!(cellSize > 0.0f) || !std::isfinite(cellSize))
        throw std::invalid_argument("SpatialHashGrid: the cell size must be positive and finite");
    if (x.size() > size_t(std::numeric_limits<int32_t>::max() / 2))
        throw std::invalid_argument("SpatialHashGrid: too many points");
    _cellSize = cellSize;
    _inverseCellSize = 1.0f / cellSize;

    const int count = int(x.size());
    // About two buckets per point keeps unrelated cells mostly apart at little memory.
    const size_t buckets = std::bit_ceil(std::max<size_t>(PartitionCount, size_t(count) * 2));
    _mask = buckets - 1;
    _bucketStart.resize(buckets + 1);
    _pointBucket.resize(size_t(count));
    _partitioned.resize(size_t(count));
    _items.resize(size_t(count));

    // The points are cut into a fixed number of blocks, whatever the thread count, and each step
    // below runs over blocks or partitions, so the result does not depend on how many threads ran
    // it. The sort is stable at every step: inside a bucket, points stay in index order.
    const int blockSize = std::max(1, (count + BlockCount - 1) / BlockCount);
    const int blocks = (count + blockSize - 1) / blockSize;
    auto forEach = [parallel](int n, auto&& body) {
        if (parallel) tbb::parallel_for(0, n, body);
        else
            for (int i = 0; i < n; ++i) body(i);
    };

    struct Bounds {
        int64_t MinX = std::numeric_limits<int64_t>::max();
        int64_t MaxX = std::numeric_limits<int64_t>::min();
        int64_t MinZ = std::numeric_limits<int64_t>::max();
    };
    Bounds blockBounds[BlockCount];
    forEach(blocks, [&](int block) {
        Bounds bounds;
        const int end = std::min(count, (block + 1) * blockSize);
        for (int i = block * blockSize; i < end; ++i) {
            const CellCoordinates cell = CellOf(x[size_t(i)], z[size_t(i)]);
            bounds.MinX = std::min(bounds.MinX, cell.X);
            bounds.MaxX = std::max(bounds.MaxX, cell.X);
            bounds.MinZ = std::min(bounds.MinZ, cell.Z);
        }
        blockBounds[block] = bounds;
    });
    Bounds bounds;
    for (int block = 0; block < blocks; ++block) {
        bounds.MinX = std::min(bounds.MinX, blockBounds[block].MinX);
        bounds.MaxX = std::max(bounds.MaxX, blockBounds[block].MaxX);
        bounds.MinZ = std::min(bounds.MinZ, blockBounds[block].MinZ);
    }
    if (count == 0) bounds = {0, 0, 0};
    // One spare cell at each end of a row: a visit reaches one cell beyond the outermost points,
    // and those must not fall into the next row's buckets.
    _originX = bounds.MinX - 1;
    _originZ = bounds.MinZ - 1;
    _rowLength = uint64_t(bounds.MaxX - bounds.MinX) + 3;

    // First by partition (the top bits of the bucket), then each partition by bucket.
    const int partitionShift = std::countr_zero(buckets) - std::countr_zero(size_t(PartitionCount));
    std::vector<int32_t>& offsets = _blockOffsets;
    offsets.assign(size_t(blocks) * PartitionCount, 0);
    forEach(blocks, [&](int block) {
        int32_t* counts = &offsets[size_t(block) * PartitionCount];
        const int end = std::min(count, (block + 1) * blockSize);
        for (int i = block * blockSize; i < end; ++i) {
            const CellCoordinates cell = CellOf(x[size_t(i)], z[size_t(i)]);
            const uint32_t bucket = uint32_t(BucketOf(cell.X, cell.Z));
            _pointBucket[size_t(i)] = bucket;
            ++counts[bucket >> partitionShift];
        }
    });
    int32_t partitionStart[PartitionCount + 1];
    int32_t running = 0;
    for (int partition = 0; partition < PartitionCount; ++partition) {
        partitionStart[partition] = running;
        for (int block = 0; block < blocks; ++block) {
            int32_t& slot = offsets[size_t(block) * PartitionCount + size_t(partition)];
            const int32_t blockCount = slot;
            slot = running;
            running += blockCount;
        }
    }
    partitionStart[PartitionCount] = running;
    forEach(blocks, [&](int block) {
        int32_t* cursors = &offsets[size_t(block) * PartitionCount];
        const int end = std::min(count, (block + 1) * blockSize);
        for (int i = block * blockSize; i < end; ++i)
            _partitioned[size_t(cursors[_pointBucket[size_t(i)] >> partitionShift]++)] = i;
    });

    const size_t bucketsPerPartition = buckets / PartitionCount;
    forEach(PartitionCount, [&](int partition) {
        const int32_t first = partitionStart[partition];
        const int32_t last = partitionStart[partition + 1];
        int32_t* starts = &_bucketStart[size_t(partition) * bucketsPerPartition];
        std::fill(starts, starts + bucketsPerPartition, 0);
        const uint32_t base = uint32_t(size_t(partition) * bucketsPerPartition);
        for (int32_t k = first; k < last; ++k) ++starts[_pointBucket[size_t(_partitioned[size_t(k)])] - base];
        int32_t position = first;
        for (size_t b = 0; b < bucketsPerPartition; ++b) {
            const int32_t inBucket = starts[b];
            starts[b] = position;
            position += inBucket;
        }
        // The starts serve as cursors, then are put back from the bucket sizes.
        for (int32_t k = first; k < last; ++k) {
            const int32_t point = _partitioned[size_t(k)];
            _items[size_t(starts[_pointBucket[size_t(point)] - base]++)] = point;
        }
        for (size_t b = bucketsPerPartition; b-- > 1;) starts[b] = starts[b - 1];
        starts[0] = first;
    });
    _bucketStart[buckets] = count;
}

}  // namespace Velmora::Navigation
