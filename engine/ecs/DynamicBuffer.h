// Dynamic buffers: a per-entity growable array stored in a chunk column. Up to the element type's
// inline capacity the elements live inside the chunk; growing past it moves them to the heap.
#pragma once

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>
#include <stdexcept>

namespace Velmora::Ecs {

// Heap storage shared by the buffers of many copies made at once, so that copying a buffer that
// has outgrown its inline storage does not cost an allocation per copy. Each copy's elements are
// a slice of the block, preceded by a pointer to it; the block is freed when its last slice is
// released, from whichever thread (buffers grow inside jobs).
struct SharedBufferBlock {
    static constexpr size_t PrefixSize = 16;  // before the block's first slice and before each slice's elements
    // Slices per block, which bounds what one long-lived copy keeps allocated.
    static constexpr int MaxSlices = 256;

    std::atomic<int64_t> Slices;

    static void Release(std::byte* elements) {
        SharedBufferBlock* block;
        std::memcpy(&block, elements - PrefixSize, sizeof(block));
        if (block->Slices.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            block->~SharedBufferBlock();
            std::free(block);
        }
    }
};

// Header at the start of a buffer column entry; inline element storage follows it. Heap is null
// while the elements are inline, which keeps the entry relocatable with memcpy. Its lowest bit
// is set when the elements are a slice of a SharedBufferBlock (heap storage is 16-aligned).
struct BufferHeader {
    static constexpr size_t InlineAlignment = 16;

    std::byte* Heap;
    int32_t Length;
    int32_t Capacity;

    static constexpr size_t HeaderSize() { return (sizeof(std::byte*) + 8 + InlineAlignment - 1) & ~(InlineAlignment - 1); }
    static constexpr size_t ColumnSize(size_t elementSize, int inlineCapacity) {
        return (HeaderSize() + elementSize * size_t(inlineCapacity) + InlineAlignment - 1) & ~(InlineAlignment - 1);
    }

    std::byte* Data() { return Heap ? HeapElements(Heap) : reinterpret_cast<std::byte*>(this) + HeaderSize(); }
    const std::byte* Data() const { return Heap ? HeapElements(Heap) : reinterpret_cast<const std::byte*>(this) + HeaderSize(); }

    static void Construct(void* dst, int inlineCapacity) {
        auto* header = static_cast<BufferHeader*>(dst);
        header->Heap = nullptr;
        header->Length = 0;
        header->Capacity = inlineCapacity;
    }

    static void CopyConstruct(void* dst, const void* src, size_t elementSize, int inlineCapacity) {
        const auto* from = static_cast<const BufferHeader*>(src);
        Construct(dst, inlineCapacity);
        auto* to = static_cast<BufferHeader*>(dst);
        to->Reserve(from->Length, elementSize);
        if (from->Length > 0) std::memcpy(to->Data(), from->Data(), elementSize * size_t(from->Length));
        to->Length = from->Length;
    }

    // `count` copies of the buffer at `src`, `step` bytes apart from `dst`, each as CopyConstruct
    // makes it (the same length and capacity); heap elements go into shared blocks.
    static void CopyConstructMany(std::byte* dst, size_t step, const void* src, int count, size_t elementSize,
                                  int inlineCapacity) {
        const auto* from = static_cast<const BufferHeader*>(src);
        if (from->Length <= inlineCapacity || count == 1) {
            for (int n = 0; n < count; ++n) CopyConstruct(dst + size_t(n) * step, src, elementSize, inlineCapacity);
            return;
        }
        const int capacity = GrownCapacity(inlineCapacity, from->Length);
        const size_t bytes = elementSize * size_t(from->Length);
        const size_t sliceBytes = SharedBufferBlock::PrefixSize + RoundUp(elementSize * size_t(capacity));
        for (int first = 0; first < count; first += SharedBufferBlock::MaxSlices) {
            const int slices = std::min(count - first, SharedBufferBlock::MaxSlices);
            auto* block = static_cast<std::byte*>(Allocate(SharedBufferBlock::PrefixSize + sliceBytes * size_t(slices)));
            auto* shared = new (block) SharedBufferBlock{slices};
            std::byte* slice = block + SharedBufferBlock::PrefixSize;
            for (int n = first; n < first + slices; ++n, slice += sliceBytes) {
                std::memcpy(slice, &shared, sizeof(shared));
                std::byte* elements = slice + SharedBufferBlock::PrefixSize;
                std::memcpy(elements, from->Data(), bytes);
                auto* to = reinterpret_cast<BufferHeader*>(dst + size_t(n) * step);
                to->Heap = reinterpret_cast<std::byte*>(reinterpret_cast<uintptr_t>(elements) | SliceBit);
                to->Length = from->Length;
                to->Capacity = capacity;
            }
        }
    }

    static void Free(void* value) {
        auto* header = static_cast<BufferHeader*>(value);
        ReleaseHeap(header->Heap);
        header->Heap = nullptr;
        header->Length = 0;
    }

    void Reserve(int capacity, size_t elementSize) {
        if (capacity <= Capacity) return;
        const int grown = GrownCapacity(Capacity, capacity);
        auto* heap = static_cast<std::byte*>(Allocate(RoundUp(elementSize * size_t(grown))));
        if (Length > 0) std::memcpy(heap, Data(), elementSize * size_t(Length));
        ReleaseHeap(Heap);
        Heap = heap;
        Capacity = grown;
    }

private:
    static constexpr uintptr_t SliceBit = 1;

    static std::byte* HeapElements(std::byte* heap) {
        return reinterpret_cast<std::byte*>(reinterpret_cast<uintptr_t>(heap) & ~SliceBit);
    }
    static void ReleaseHeap(std::byte* heap) {
        if (reinterpret_cast<uintptr_t>(heap) & SliceBit) SharedBufferBlock::Release(HeapElements(heap));
        else std::free(heap);
    }
    static int GrownCapacity(int current, int wanted) {
        const int grown = current > 0 ? current * 2 : 8;
        return grown < wanted ? wanted : grown;
    }
    static void* Allocate(size_t bytes) {
        // malloc already aligns for every fundamental type, which covers the inline alignment.
        void* memory = alignof(std::max_align_t) >= InlineAlignment ? std::malloc(bytes) : std::aligned_alloc(InlineAlignment, bytes);
        if (!memory) throw std::bad_alloc();
        return memory;
    }
    static size_t RoundUp(size_t bytes) {
        const size_t rounded = (bytes + InlineAlignment - 1) & ~(InlineAlignment - 1);
        return rounded == 0 ? InlineAlignment : rounded;
    }
};

// A view of one entity's buffer. It stays valid until the next structural change to that entity.
template <class T>
class DynamicBuffer {
public:
    using value_type = T;

    DynamicBuffer() = default;
    explicit DynamicBuffer(BufferHeader* header) : _header(header) {}

    bool IsValid() const { return _header != nullptr; }
    int Length() const { return _header->Length; }
    int Capacity() const { return _header->Capacity; }
    bool IsEmpty() const { return _header->Length == 0; }
    // True once the elements have outgrown the inline storage.
    bool IsOnHeap() const { return _header->Heap != nullptr; }

    T* Data() { return reinterpret_cast<T*>(_header->Data()); }
    const T* Data() const { return reinterpret_cast<const T*>(_header->Data()); }
    T& operator[](int i) {
        assert(i >= 0 && i < Length());
        return Data()[i];
    }
    const T& operator[](int i) const {
        assert(i >= 0 && i < Length());
        return Data()[i];
    }
    T* begin() { return Data(); }
    T* end() { return Data() + Length(); }
    const T* begin() const { return Data(); }
    const T* end() const { return Data() + Length(); }
    std::span<T> AsSpan() { return {Data(), size_t(Length())}; }

    int Add(const T& value) {
        _header->Reserve(_header->Length + 1, sizeof(T));
        Data()[_header->Length] = value;
        return _header->Length++;
    }
    void AddRange(std::span<const T> values) {
        _header->Reserve(_header->Length + int(values.size()), sizeof(T));
        if (!values.empty()) std::memcpy(Data() + _header->Length, values.data(), values.size() * sizeof(T));
        _header->Length += int(values.size());
    }
    void RemoveAt(int i) {
        assert(i >= 0 && i < Length());
        std::memmove(Data() + i, Data() + i + 1, sizeof(T) * size_t(Length() - i - 1));
        --_header->Length;
    }
    void ResizeUninitialized(int length) {
        _header->Reserve(length, sizeof(T));
        _header->Length = length;
    }
    void Reserve(int capacity) { _header->Reserve(capacity, sizeof(T)); }
    void Clear() { _header->Length = 0; }

private:
    BufferHeader* _header = nullptr;
};

}  // namespace Velmora::Ecs
