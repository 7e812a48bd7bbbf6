/*
 * Decides per archetype whether it can hold entities the query selects, and translates the terms
 * into the enabled slots that MatchedArchetype::Mask combines for each chunk.
 */
#include "engine/ecs/QueryData.h"

#include "engine/ecs/BuiltinComponents.h"

namespace Velmora::Ecs {

void QueryData::Consider(Archetype* archetype) {
    if (archetype->IsTemplate() && !Desc.IncludeTemplates) return;
    for (TypeIndex t : Desc.All)
        if (!archetype->Has(t)) return;
    for (TypeIndex t : Desc.Disabled)
        if (!archetype->Has(t)) return;
    for (TypeIndex t : Desc.Present)
        if (!archetype->Has(t)) return;
    for (TypeIndex t : Desc.Absent)
        if (archetype->Has(t)) return;
    // An enableable type does not rule the archetype out, because entities with it disabled still
    // qualify; its slot goes to MustBeOff instead.
    for (TypeIndex t : Desc.None)
        if (archetype->Has(t) && !TypeManager::GetInfo(t).IsEnableable) return;

    MatchedArchetype match;
    match.Arch = archetype;
    auto slotOf = [&](TypeIndex t) { return archetype->EnableSlot(archetype->IndexOf(t)); };
    // A negative slot means the type cannot be disabled, so its presence, checked above, is
    // enough.
    for (TypeIndex t : Desc.All)
        if (int slot = slotOf(t); slot >= 0) match.MustBeOn.push_back(slot);
    for (TypeIndex t : Desc.Disabled)
        if (int slot = slotOf(t); slot >= 0) match.MustBeOff.push_back(slot);
    for (TypeIndex t : Desc.None)
        if (archetype->Has(t)) match.MustBeOff.push_back(slotOf(t));
    if (!Desc.Any.empty()) {
        bool anyPresent = false;
        match.AnyAlwaysMet = false;
        for (TypeIndex t : Desc.Any) {
            if (!archetype->Has(t)) continue;
            anyPresent = true;
            const int slot = slotOf(t);
            // One present type without a slot satisfies Any for every entity, and Mask then
            // ignores whatever AnyOn holds.
            if (slot < 0) match.AnyAlwaysMet = true;
            else match.AnyOn.push_back(slot);
        }
        if (!anyPresent) return;
    }
    // A Disabled term on a type that cannot be disabled can never be met.
    for (TypeIndex t : Desc.Disabled)
        if (!TypeManager::GetInfo(t).IsEnableable) return;
    // Present terms add no slot, so a query made only of them runs unfiltered.
    match.NeedsFilter = !match.MustBeOn.empty() || !match.MustBeOff.empty() || !match.AnyAlwaysMet;
    Matches.push_back(std::move(match));
}

}  // namespace Velmora::Ecs
