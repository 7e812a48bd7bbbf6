// Process-wide registry of component types. Each type gets a small dense TypeIndex on first use and
// a TypeInfo describing how its values are stored, copied, destroyed and how their entity fields
// are found. Registration is thread-safe; TypeInfo entries never move once registered.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <span>
#include <string>
#include <typeinfo>

#include "engine/ecs/ComponentKinds.h"
#include "engine/ecs/DynamicBuffer.h"

namespace Velmora::Ecs {

using TypeIndex = int32_t;

enum class StorageKind : uint8_t { Value, Buffer, Managed };

// Maps entity references for instantiation and command-buffer playback: returns the replacement
// of an entity, or the entity itself when it is not remapped.
struct EntityRemap {
    Entity (*Map)(const void* context, Entity entity) = nullptr;
    const void* Context = nullptr;
    Entity operator()(Entity e) const { return Map(Context, e); }
};

struct TypeInfo {
    std::string Name;
    StorageKind Kind = StorageKind::Value;
    uint32_t Size = 0;  // bytes per entity in a chunk column; 0 for tags
    uint32_t Alignment = 1;
    bool IsEnableable = false;
    bool IsCleanup = false;
    bool IsKeptWithRemains = false;
    // Element layout, for buffers only.
    uint32_t ElementSize = 0;
    int32_t InlineCapacity = 0;

    void (*DefaultConstruct)(void* dst) = nullptr;
    // Default-constructs `count` consecutive values, for filling whole runs of a column at once.
    void (*DefaultConstructMany)(void* dst, int count) = nullptr;
    // A default-constructed value to copy from, for plain value components (null for the others).
    const std::byte* DefaultValue = nullptr;
    // Null for trivially copyable values (a memcpy is enough).
    void (*CopyConstruct)(void* dst, const void* src) = nullptr;
    // Copy-constructs `count` copies of one value, `step` bytes apart from `dst` (for instantiating
    // many copies at once); null with CopyConstruct.
    void (*CopyConstructMany)(void* dst, size_t step, const void* src, int count) = nullptr;
    void (*MoveConstruct)(void* dst, void* src) = nullptr;
    void (*Destroy)(void* value) = nullptr;
    // Null when the type holds no entity references.
    void (*RemapEntities)(void* value, const EntityRemap& remap) = nullptr;
    // For instantiating: points the entity fields of `count` values, `step` bytes apart, that name
    // a member of `group` at the same member of the value's own copy (copy n's members are
    // copies[n * group.size()] onwards). Null with RemapEntities.
    void (*RemapToCopies)(void* first, size_t step, int count, std::span<const Entity> group, const Entity* copies) = nullptr;

    bool IsTag() const { return Size == 0; }
    bool IsTrivial() const { return CopyConstruct == nullptr; }
};

class TypeManager {
public:
    static constexpr int MaxTypes = 4096;

    template <Component T>
    static TypeIndex GetTypeIndex() {
        static const TypeIndex index = Register(MakeInfo<T>());
        return index;
    }

    static const TypeInfo& GetInfo(TypeIndex index) { return Infos()[index]; }
    static int Count() { return CountRef().load(std::memory_order_acquire); }

private:
    static TypeIndex Register(TypeInfo info);
    static TypeInfo* Infos();
    static std::atomic<int>& CountRef();
    static std::string Demangle(const char* name);

    template <Component T>
    static TypeInfo MakeInfo();
};

template <Component T>
TypeIndex TypeOf() {
    return TypeManager::GetTypeIndex<std::remove_cvref_t<T>>();
}

namespace Detail {

// The search inlined into each type's visit: a per-field call through EntityRemap costs more than
// the few comparisons of a template's group.
template <class T>
void RemapToCopies(void* first, size_t step, int count, std::span<const Entity> group, const Entity* copies) {
    for (int n = 0; n < count; ++n, copies += group.size()) {
        const auto remap = [&](Entity& e) {
            for (size_t i = 0; i < group.size(); ++i)
                if (group[i] == e) {
                    e = copies[i];
                    return;
                }
        };
        void* value = static_cast<std::byte*>(first) + size_t(n) * step;
        if constexpr (BufferElement<T>) {
            auto* header = static_cast<BufferHeader*>(value);
            T* elements = reinterpret_cast<T*>(header->Data());
            for (int i = 0; i < header->Length; ++i) elements[i].VisitEntities(remap);
        } else {
            static_cast<T*>(value)->VisitEntities(remap);
        }
    }
}

}  // namespace Detail

template <Component T>
TypeInfo TypeManager::MakeInfo() {
    TypeInfo info;
    info.Name = Demangle(typeid(T).name());
    info.IsEnableable = Enableable<T>;
    info.IsCleanup = Cleanup<T>;
    info.IsKeptWithRemains = KeptWithRemains<T>;
    if constexpr (BufferElement<T>) {
        static_assert(std::is_trivially_copyable_v<T>, "buffer elements must be trivially copyable");
        static_assert(alignof(T) <= BufferHeader::InlineAlignment, "buffer element alignment too large");
        info.Kind = StorageKind::Buffer;
        info.ElementSize = sizeof(T);
        info.InlineCapacity = InlineCapacityOf<T>();
        info.Size = uint32_t(BufferHeader::ColumnSize(sizeof(T), info.InlineCapacity));
        info.Alignment = BufferHeader::InlineAlignment;
        info.DefaultConstruct = [](void* dst) { BufferHeader::Construct(dst, InlineCapacityOf<T>()); };
        info.DefaultConstructMany = [](void* dst, int count) {
            const size_t size = BufferHeader::ColumnSize(sizeof(T), InlineCapacityOf<T>());
            for (int i = 0; i < count; ++i) BufferHeader::Construct(static_cast<std::byte*>(dst) + size_t(i) * size, InlineCapacityOf<T>());
        };
        info.CopyConstruct = [](void* dst, const void* src) {
            BufferHeader::CopyConstruct(dst, src, sizeof(T), InlineCapacityOf<T>());
        };
        info.CopyConstructMany = [](void* dst, size_t step, const void* src, int count) {
            BufferHeader::CopyConstructMany(static_cast<std::byte*>(dst), step, src, count, sizeof(T), InlineCapacityOf<T>());
        };
        info.MoveConstruct = [](void* dst, void* src) {
            std::memcpy(dst, src, BufferHeader::ColumnSize(sizeof(T), InlineCapacityOf<T>()));
            BufferHeader::Construct(src, InlineCapacityOf<T>());
        };
        info.Destroy = [](void* value) { BufferHeader::Free(value); };
        if constexpr (HasEntityFields<T>) {
            info.RemapEntities = [](void* value, const EntityRemap& remap) {
                auto* header = static_cast<BufferHeader*>(value);
                T* elements = reinterpret_cast<T*>(header->Data());
                for (int i = 0; i < header->Length; ++i) elements[i].VisitEntities([&](Entity& e) { e = remap(e); });
            };
            info.RemapToCopies = &Detail::RemapToCopies<T>;
        }
    } else {
        if constexpr (ValueComponent<T>) {
            static_assert(std::is_trivially_copyable_v<T>,
                          "value components must be trivially copyable; use IManagedComponentData for references");
        }
        info.Kind = ManagedComponent<T> ? StorageKind::Managed : StorageKind::Value;
        info.Size = std::is_empty_v<T> ? 0u : uint32_t(sizeof(T));
        if constexpr (ValueComponent<T> && !std::is_empty_v<T>) {
            static const T defaultValue = T();
            info.DefaultValue = reinterpret_cast<const std::byte*>(&defaultValue);
        }
        info.Alignment = uint32_t(alignof(T));
        info.DefaultConstruct = [](void* dst) { new (dst) T(); };
        info.DefaultConstructMany = [](void* dst, int count) {
            if constexpr (std::is_empty_v<T>) return;
            else
                for (int i = 0; i < count; ++i) new (static_cast<T*>(dst) + i) T();
        };
        if constexpr (!std::is_trivially_copyable_v<T>) {
            info.CopyConstruct = [](void* dst, const void* src) { new (dst) T(*static_cast<const T*>(src)); };
            info.CopyConstructMany = [](void* dst, size_t step, const void* src, int count) {
                for (int n = 0; n < count; ++n) new (static_cast<std::byte*>(dst) + size_t(n) * step) T(*static_cast<const T*>(src));
            };
            info.MoveConstruct = [](void* dst, void* src) { new (dst) T(std::move(*static_cast<T*>(src))); };
            info.Destroy = [](void* value) { static_cast<T*>(value)->~T(); };
        }
        if constexpr (HasEntityFields<T>) {
            info.RemapEntities = [](void* value, const EntityRemap& remap) {
                static_cast<T*>(value)->VisitEntities([&](Entity& e) { e = remap(e); });
            };
            info.RemapToCopies = &Detail::RemapToCopies<T>;
        }
    }
    return info;
}

}  // namespace Velmora::Ecs
