// The system types a program runs, listed once by its bootstrap and handed to
// World::CreateSystems, which creates every listed type not marked DisableAutoCreation:
//   SystemRegistry registry;
//   registry.Add<LocalToWorldSystem>().Add<ApplyDamageSystem>();
//   world.CreateSystems(registry);
// Creation follows the order of Add, which is also the tie-break of ordering inside a group.
#pragma once

#include <memory>
#include <span>
#include <typeindex>
#include <vector>

#include "engine/ecs/SystemSlot.h"

namespace Velmora::Ecs {

class SystemRegistry {
public:
    struct Entry {
        std::type_index Type;
        bool DisableAutoCreation;
        std::unique_ptr<SystemSlot> (*Make)();
    };

    // Adding a type twice keeps its first position.
    template <SystemType T>
    SystemRegistry& Add() {
        for (const Entry& entry : _entries)
            if (entry.Type == typeid(T)) return *this;
        _entries.push_back({typeid(T), SystemOrder::Of<T>().DisableAutoCreation, &MakeSystemSlot<T>});
        return *this;
    }

    std::span<const Entry> Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

}  // namespace Velmora::Ecs
