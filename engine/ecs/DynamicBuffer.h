// Dynamic buffers: a per-entity growable array stored in a chunk column. Up to the element type's
// inline capacity the elements live inside the chunk; growing past it moves them to the heap.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <stdexcept>

namespace Velmora::Ecs {

// Header at the start of a buffer column entry; inline element storage follows it. Heap is null
// while the elements are inline, which keeps the entry relocatable with memcpy.
struct BufferHeader {
    static constexpr size_t InlineAlignment = 16;

    std::byte* Heap;
    int32_t Length;
    int32_t Capacity;

    static constexpr size_t HeaderSize() { return (sizeof(std::byte*) + 8 + InlineAlignment - 1) & ~(InlineAlignment - 1); }
    static constexpr size_t ColumnSize(size_t elementSize, int inlineCapacity) {
        return (HeaderSize() + elementSize * size_t(inlineCapacity) + InlineAlignment - 1) & ~(InlineAlignment - 1);
    }

    std::byte* Data() { return Heap ? Heap : reinterpret_cast<std::byte*>(this) + HeaderSize(); }
    const std::byte* Data() const { return Heap ? Heap : reinterpret_cast<const std::byte*>(this) + HeaderSize(); }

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

    static void Free(void* value) {
        auto* header = static_cast<BufferHeader*>(value);
        std::free(header->Heap);
        header->Heap = nullptr;
        header->Length = 0;
    }

    void Reserve(int capacity, size_t elementSize) {
        if (capacity <= Capacity) return;
        int grown = Capacity > 0 ? Capacity * 2 : 8;
        if (grown < capacity) grown = capacity;
        // malloc already aligns for every fundamental type, which covers the inline alignment.
        auto* heap = static_cast<std::byte*>(alignof(std::max_align_t) >= InlineAlignment
                                                 ? std::malloc(RoundUp(elementSize * size_t(grown)))
                                                 : std::aligned_alloc(InlineAlignment, RoundUp(elementSize * size_t(grown))));
        if (!heap) throw std::bad_alloc();
        if (Length > 0) std::memcpy(heap, Data(), elementSize * size_t(Length));
        std::free(Heap);
        Heap = heap;
        Capacity = grown;
    }

private:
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
