// A managed system: an object that may hold any state (references to scene objects, containers,
// bus subscriptions) and always runs on the main thread. The world creates it with its default
// constructor and calls the callbacks below through its lifecycle; only OnUpdate is required.
// Ordering is declared on the type (see SystemOrder.h).
#pragma once

#include <type_traits>

#include "engine/ecs/SystemState.h"

namespace Velmora::Ecs {

class SystemBase {
public:
    virtual ~SystemBase() = default;

    virtual void OnCreate(SystemState&) {}
    virtual void OnStartRunning(SystemState&) {}
    virtual void OnUpdate(SystemState& state) = 0;
    virtual void OnStopRunning(SystemState&) {}
    virtual void OnDestroy(SystemState&) {}
};

template <class T>
concept ManagedSystem = std::is_base_of_v<SystemBase, T> && std::is_default_constructible_v<T>;

}  // namespace Velmora::Ecs
