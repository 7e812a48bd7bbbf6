// What a query selects. For enableable types, "All" means present and enabled, "None" means absent
// or disabled, "Disabled" means present and disabled, "Present" means present in either state, and
// "Absent" means the archetype lacks the type. "Any" needs at least one of its types present (and
// enabled, for enableable ones). Templates are skipped unless IncludeTemplates is set.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ecs/TypeManager.h"

namespace Velmora::Ecs {

struct EntityQueryDesc {
    std::vector<TypeIndex> All, None, Any, Disabled, Present, Absent;
    bool IncludeTemplates = false;

    template <Component... T>
    EntityQueryDesc& WithAll() { (All.push_back(TypeOf<T>()), ...); return *this; }
    template <Component... T>
    EntityQueryDesc& WithNone() { (None.push_back(TypeOf<T>()), ...); return *this; }
    template <Component... T>
    EntityQueryDesc& WithAny() { (Any.push_back(TypeOf<T>()), ...); return *this; }
    template <Component... T>
    EntityQueryDesc& WithDisabled() { (Disabled.push_back(TypeOf<T>()), ...); return *this; }
    template <Component... T>
    EntityQueryDesc& WithPresent() { (Present.push_back(TypeOf<T>()), ...); return *this; }
    template <Component... T>
    EntityQueryDesc& WithAbsent() { (Absent.push_back(TypeOf<T>()), ...); return *this; }
    EntityQueryDesc& WithTemplates() { IncludeTemplates = true; return *this; }

    // True when the type is named by any term.
    bool Mentions(TypeIndex type) const {
        for (const auto* list : {&All, &None, &Any, &Disabled, &Present, &Absent})
            if (std::find(list->begin(), list->end(), type) != list->end()) return true;
        return false;
    }

    // Sorted, deduplicated terms; equal descriptions normalize to equal keys.
    void Normalize() {
        for (auto* list : {&All, &None, &Any, &Disabled, &Present, &Absent}) {
            std::sort(list->begin(), list->end());
            list->erase(std::unique(list->begin(), list->end()), list->end());
        }
    }
    std::string Key() const {
        std::string key = IncludeTemplates ? "T" : "F";
        for (const auto* list : {&All, &None, &Any, &Disabled, &Present, &Absent}) {
            key += '|';
            for (TypeIndex t : *list) key += std::to_string(t) + ',';
        }
        return key;
    }
};

}  // namespace Velmora::Ecs
