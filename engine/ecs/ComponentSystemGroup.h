// A group: a managed system that updates other systems (and groups) in a fixed order. The world
// places every system in the group its type names and sorts each group at start-up, again when a
// system joins later. Order: the OrderFirst systems, then the rest, then the OrderLast ones; inside
// each of these buckets UpdateBefore/UpdateAfter are honoured and otherwise systems keep the order
// in which they joined. Sorting throws an EcsError naming the systems involved for a cycle, for a
// before/after naming a system of another group, and for one that contradicts the buckets.
//
// Derive from it to make a group of one's own; override OnUpdate only to run the children in a
// different way (see FixedStepSimulationSystemGroup), calling UpdateAllSystems for each pass.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/ecs/SystemBase.h"

namespace Velmora::Ecs {

class SystemSlot;
class World;

class ComponentSystemGroup : public SystemBase {
public:
    void OnUpdate(SystemState& state) override;

    // The members in update order.
    std::span<SystemSlot* const> Systems() const { return _sorted; }

    void AddSystemToUpdateList(SystemSlot& system);
    // `world` resolves ordering declarations that name systems outside this group.
    void SortSystems(const World& world, std::string_view groupName);

protected:
    void UpdateAllSystems();

private:
    std::vector<SystemSlot*> _joined;  // in the order they joined: the tie-break
    std::vector<SystemSlot*> _sorted;
};

}  // namespace Velmora::Ecs
