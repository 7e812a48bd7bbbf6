// Where a system updates, read once from declarations on its type when the system is registered:
//
//   using UpdateInGroup = TransformSystemGroup;     // default: SimulationSystemGroup
//   using UpdateBefore = Types<DamageSystem>;       // within the same group
//   using UpdateAfter = Types<SpawnSystem, MoveSystem>;
//   static constexpr bool OrderFirst = true;        // or OrderLast: the group's first or last bucket
//   static constexpr bool DisableAutoCreation = true;  // only World::AddSystem creates it
//
// Every declaration is optional. Naming a type that is not in the world is allowed and ignored,
// so a system can order itself against one that a particular build leaves out.
#pragma once

#include <optional>
#include <typeindex>
#include <vector>

#include "engine/ecs/EcsError.h"
#include "engine/ecs/Types.h"

namespace Velmora::Ecs {

struct SystemOrder {
    // Empty for the default group.
    std::optional<std::type_index> Group;
    std::vector<std::type_index> Before;
    std::vector<std::type_index> After;
    bool OrderFirst = false;
    bool OrderLast = false;
    bool DisableAutoCreation = false;

    template <class T>
    static SystemOrder Of();
};

namespace Detail {

template <class... T>
std::vector<std::type_index> TypeIds(Types<T...>*) {
    return {std::type_index(typeid(T))...};
}

}  // namespace Detail

template <class T>
SystemOrder SystemOrder::Of() {
    SystemOrder order;
    if constexpr (requires { typename T::UpdateInGroup; }) order.Group = std::type_index(typeid(typename T::UpdateInGroup));
    if constexpr (requires { typename T::UpdateBefore; })
        order.Before = Detail::TypeIds(static_cast<typename T::UpdateBefore*>(nullptr));
    if constexpr (requires { typename T::UpdateAfter; })
        order.After = Detail::TypeIds(static_cast<typename T::UpdateAfter*>(nullptr));
    if constexpr (requires { T::OrderFirst; }) order.OrderFirst = T::OrderFirst;
    if constexpr (requires { T::OrderLast; }) order.OrderLast = T::OrderLast;
    if constexpr (requires { T::DisableAutoCreation; }) order.DisableAutoCreation = T::DisableAutoCreation;
    return order;
}

}  // namespace Velmora::Ecs
