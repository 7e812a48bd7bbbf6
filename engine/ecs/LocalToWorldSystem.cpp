/*
 * Writes world matrices in two passes: a parallel query for entities without a Parent, then a
 * sequential loop over the rest, listed and sorted by depth. The first pass has to finish before
 * the second, which reads its results.
 */
#include "engine/ecs/LocalToWorldSystem.h"

#include <algorithm>
#include <vector>

#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"

namespace Velmora::Ecs {

namespace {

struct Child {
    Entity Self;
    Entity ParentEntity;
    int Depth;
};

}  // namespace

void LocalToWorldSystem::OnUpdate(SystemState& state) {
    state.Query()
        .WithAbsent<Parent>()
        .ScheduleParallel([](const LocalTransform& local, LocalToWorld& world) { world.Value = local.ToMatrix(); })
        .Complete();

    EntityManager& entities = state.EntityManager();
    const EntityQuery childQuery =
        state.GetEntityQuery(EntityQueryDesc().WithAll<LocalTransform, LocalToWorld, Parent>());
    if (childQuery.IsEmptyIgnoreFilter()) return;

    std::vector<Child> children;
    children.reserve(size_t(childQuery.CalculateEntityCount()));
    childQuery.ForEach([&](Entity self, const Parent& parent) { children.push_back({self, parent.Value, 0}); });

    // Depth counts the ancestors that are themselves computed here; a parent cycle would never end.
    const int maxDepth = int(children.size());
    for (Child& child : children) {
        Entity up = child.ParentEntity;
        // With root R, A under R and B under A, the walk from A stops at once because R has no
        // Parent, giving depth 0; B passes A and gets 1.
        while (entities.Exists(up) && entities.HasComponent<Parent>(up) && entities.HasComponent<LocalTransform>(up) &&
               entities.HasComponent<LocalToWorld>(up)) {
            // The bound is the number of listed children: two entities that are each other's
            // parent throw when the count reaches 3.
            if (++child.Depth > maxDepth) throw EcsError("LocalToWorldSystem: parent cycle through " + child.Self.ToString());
            up = entities.GetComponentData<Parent>(up).Value;
        }
    }
    // Puts each computed parent ahead of its children, so the loop below never reads a parent's
    // matrix from the previous frame.
    std::stable_sort(children.begin(), children.end(), [](const Child& a, const Child& b) { return a.Depth < b.Depth; });

    for (const Child& child : children) {
        const float4x4 local = entities.GetComponentData<LocalTransform>(child.Self).ToMatrix();
        const auto* parentWorld =
            static_cast<const LocalToWorld*>(entities.TryComponentPtr(child.ParentEntity, TypeOf<LocalToWorld>()));
        entities.GetComponentDataRW<LocalToWorld>(child.Self).Value = parentWorld ? parentWorld->Value * local : local;
    }
}

}  // namespace Velmora::Ecs
