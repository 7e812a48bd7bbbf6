// The marker of an unmanaged system: a plain value (trivially copyable, holding no references
// that need managing) that the world stores by value. It provides a non-virtual
//   void OnUpdate(SystemState& state);
// and may add any of OnCreate, OnStartRunning, OnStopRunning and OnDestroy with the same shape.
// Ordering declarations are the same as for SystemBase.
//
//   struct MoveSystem : ISystem {
//       using UpdateAfter = Types<SpawnSystem>;
//       void OnUpdate(SystemState& state);
//   };
#pragma once

#include <type_traits>

namespace Velmora::Ecs {

struct ISystem {};

template <class T>
concept UnmanagedSystem = std::is_base_of_v<ISystem, T> && std::is_default_constructible_v<T>;

}  // namespace Velmora::Ecs
