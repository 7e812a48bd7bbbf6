// Marker bases that declare what kind of component a type is. A component derives from exactly one
// of IComponentData, ICleanupComponentData, IBufferElementData or IManagedComponentData, and may add
// IEnableableComponent. A value component with no fields is a tag and takes no memory.
//
//   struct HealthData : IComponentData { float MaxHealth; float CurrentHealth; };
//   struct DestroyTag : IComponentData, IEnableableComponent {};
//   struct TakeDamageBuffer : IBufferElementData { float DamageValue; };  // 8 inline by default
//
// A buffer element may set `static constexpr int InternalBufferCapacity = N;`. A type whose fields
// hold entities lists them through `void VisitEntities(auto&& visit) { visit(Target); }` so that
// instantiation and command-buffer playback can remap them.
#pragma once

#include <concepts>
#include <type_traits>

#include "engine/ecs/Entity.h"

namespace Velmora::Ecs {

struct IComponentData {};
struct ICleanupComponentData {};
struct IBufferElementData {};
struct ICleanupBufferElementData {};
// Holds object references (scene objects, handles); read and written on the main thread only.
struct IManagedComponentData {};
struct IEnableableComponent {};
// A value component that stays on the remains of a destroyed entity beside its cleanup components
// (without keeping the entity alive by itself), e.g. the record of where the entity came from.
struct IKeptWithRemains {};

template <class T>
concept BufferElement = std::is_base_of_v<IBufferElementData, T> || std::is_base_of_v<ICleanupBufferElementData, T>;

template <class T>
concept ManagedComponent = std::is_base_of_v<IManagedComponentData, T>;

template <class T>
concept ValueComponent = (std::is_base_of_v<IComponentData, T> || std::is_base_of_v<ICleanupComponentData, T>) &&
                         !BufferElement<T> && !ManagedComponent<T>;

template <class T>
concept Component = ValueComponent<T> || BufferElement<T> || ManagedComponent<T>;

template <class T>
concept Enableable = std::is_base_of_v<IEnableableComponent, T>;

template <class T>
concept Cleanup = std::is_base_of_v<ICleanupComponentData, T> || std::is_base_of_v<ICleanupBufferElementData, T>;

template <class T>
concept KeptWithRemains = std::is_base_of_v<IKeptWithRemains, T>;

template <class T>
concept HasEntityFields = requires(T& value) { value.VisitEntities([](Entity&) {}); };

template <class T>
constexpr int InlineCapacityOf() {
    if constexpr (requires { T::InternalBufferCapacity; }) return T::InternalBufferCapacity;
    else return 8;
}

}  // namespace Velmora::Ecs
