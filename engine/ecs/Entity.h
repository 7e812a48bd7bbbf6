// An entity handle: a slot index plus the version of that slot. Destroying an entity bumps the
// version, so a stale handle never matches the entity that later reuses the slot.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Velmora::Ecs {

struct Entity {
    int32_t Index = 0;
    int32_t Version = 0;

    static constexpr Entity Null() { return {}; }
    constexpr bool IsNull() const { return Index == 0 && Version == 0; }
    // Placeholders come from command buffers and are resolved when the buffer plays back.
    constexpr bool IsPlaceholder() const { return Index < 0; }

    friend constexpr bool operator==(Entity, Entity) = default;
    friend constexpr auto operator<=>(Entity, Entity) = default;

    std::string ToString() const {
        return "Entity(" + std::to_string(Index) + ":" + std::to_string(Version) + ")";
    }
};

}  // namespace Velmora::Ecs

template <>
struct std::hash<Velmora::Ecs::Entity> {
    size_t operator()(Velmora::Ecs::Entity e) const noexcept {
        return std::hash<uint64_t>{}((uint64_t(uint32_t(e.Index)) << 32) | uint32_t(e.Version));
    }
};
