/*
 * Turns a world's colliders into flat per-body arrays and hands them to the broadphase, which
 * fills the event list. Gather first walks the chunks on the calling thread, cutting them into
 * slices and giving each its first body index, then fills the arrays in parallel. Each slice owns
 * its own index range, so workers never write the same element and the body order does not depend
 * on the thread count. Workers also read ancestors through the manager, so entities must not
 * change during a Step.
 */
#include "engine/physics/PhysicsSimulation.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <bit>
#include <limits>

#include "engine/ecs/TransformComponents.h"

namespace Velmora::Physics {

namespace {

// The child's offset is scaled, then turned, then moved. With an unrotated parent at (10, 0, 0) of
// scale 2, a child at (1, 0, 0) of scale 3 lands at (12, 0, 0) with scale 6.
Ecs::LocalTransform Compose(const Ecs::LocalTransform& parent, const Ecs::LocalTransform& child) {
    Ecs::LocalTransform world;
    world.Position = parent.Position + parent.Rotation * (child.Position * parent.Scale);
    world.Rotation = parent.Rotation * child.Rotation;
    world.Scale = parent.Scale * child.Scale;
    return world;
}

// Transforms here carry uniform scale only, so the matrix splits back without loss.
Ecs::LocalTransform FromMatrix(const float4x4& matrix) {
    Ecs::LocalTransform pose;
    pose.Position = float3(matrix[3]);
    pose.Scale = glm::length(float3(matrix[0]));
    // At scale zero the axes have no direction left; Rotation keeps its default rather than being
    // divided into NaN.
    if (pose.Scale > 0.0f) pose.Rotation = glm::quat_cast(glm::mat3(matrix) / pose.Scale);
    return pose;
}

struct ParentReader {
    const Ecs::EntityManager& Manager;
    Ecs::TypeIndex LocalType = Ecs::TypeOf<Ecs::LocalTransform>();
    Ecs::TypeIndex WorldType = Ecs::TypeOf<Ecs::LocalToWorld>();
    Ecs::TypeIndex ParentType = Ecs::TypeOf<Ecs::Parent>();

    // Takes the entity's local pose and its parent, and composes one ancestor onto the left of the
    // pose per pass, so the order is nearest ancestor first.
    Ecs::LocalTransform WorldPose(Ecs::LocalTransform pose, Ecs::Entity up) const {
        for (int depth = 0; depth < PhysicsSimulation::MaxParentDepth; ++depth) {
            if (const auto* local = static_cast<const Ecs::LocalTransform*>(Manager.TryComponentPtr(up, LocalType))) {
                pose = Compose(*local, pose);
                const auto* parent = static_cast<const Ecs::Parent*>(Manager.TryComponentPtr(up, ParentType));
                if (!parent) return pose;
                up = parent->Value;
                continue;
            }
            // This matrix is already a world placement; climbing on to the ancestor's own Parent
            // would apply the upper transforms twice.
            if (const auto* world = static_cast<const Ecs::LocalToWorld*>(Manager.TryComponentPtr(up, WorldType)))
                return Compose(FromMatrix(world->Value), pose);
            return pose;
        }
        // The body keeps its slot, as the slots were counted beforehand; only its position becomes
        // NaN.
        pose.Position = float3(std::numeric_limits<float>::quiet_NaN());
        return pose;
    }
};

}  // namespace

// Calls f with the chunk index of each selected entity in rising order. With FirstWord 8, bit 3 of
// word 1 gives (8 + 1) * 64 + 3 = 579.
template <class F>
void PhysicsSimulation::ForEachSet(const ChunkSlice& slice, F&& f) {
    for (int w = 0; w < SliceWords; ++w) {
        uint64_t bits = slice.Words[w];
        const size_t base = size_t(slice.FirstWord + w) * 64;
        while (bits) {
            f(base + size_t(std::countr_zero(bits)));
            bits &= bits - 1;
        }
    }
}

void PhysicsSimulation::Step(Ecs::EntityManager& manager) {
    Gather(manager);
    _broadphase.FindPairs({_entities, _bounds, _shapes, _isTrigger}, _events);
}

void PhysicsSimulation::Gather(Ecs::EntityManager& manager) {
    if (_queryManager != &manager) {
        _query = manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<PhysicsCollider, Ecs::LocalTransform>());
        _queryManager = &manager;
    }
    _slices.clear();
    int32_t total = 0;
    _query.ForEachChunk([&](Ecs::ArchetypeChunk chunk, int, const Ecs::ChunkMask& mask) {
        // ChunkMaskWords has to be a multiple of SliceWords, or the last slice would read past the
        // mask.
        for (int first = 0; first < Ecs::ChunkMaskWords; first += SliceWords) {
            ChunkSlice slice{&chunk.GetArchetype(), &chunk.GetChunk(), {}, first, total};
            int selected = 0;
            for (int w = 0; w < SliceWords; ++w) {
                slice.Words[w] = mask.Words[first + w];
                selected += std::popcount(slice.Words[w]);
            }
            // Empty slices take no body index. Slices selecting 512, 0 and 30 entities leave two
            // entries, with FirstBody 0 and 512, and a total of 542.
            if (selected == 0) continue;
            _slices.push_back(slice);
            total += selected;
        }
    });
    _entities.resize(size_t(total));
    _bounds.resize(size_t(total));
    _shapes.resize(size_t(total));
    // One byte per body, not packed bits: workers write neighbouring elements at the same time,
    // which would race inside a shared byte.
    _isTrigger.resize(size_t(total));

    const ParentReader parents{manager};
    tbb::parallel_for(tbb::blocked_range<size_t>(0, _slices.size(), 1), [&](const tbb::blocked_range<size_t>& range) {
        for (size_t s = range.begin(); s != range.end(); ++s) {
            const ChunkSlice& slice = _slices[s];
            const Ecs::ArchetypeChunk chunk(slice.Arch, slice.Target);
            const std::span<const Ecs::Entity> entities = chunk.GetEntities();
            const std::span<const PhysicsCollider> colliders = chunk.GetComponents<PhysicsCollider>();
            const std::span<const Ecs::LocalTransform> locals = chunk.GetComponents<Ecs::LocalTransform>();
            const bool parented = chunk.Has<Ecs::Parent>();
            const std::span<const Ecs::Parent> links =
                parented ? std::span<const Ecs::Parent>(chunk.GetComponents<Ecs::Parent>()) : std::span<const Ecs::Parent>();
            // Advances once per set bit, the same bits counted into the total, so it stops exactly
            // where the next slice's bodies begin.
            size_t body = size_t(slice.FirstBody);
            ForEachSet(slice, [&](size_t i) {
                const Ecs::LocalTransform pose = parented ? parents.WorldPose(locals[i], links[i].Value) : locals[i];
                const PhysicsCollider& collider = colliders[i];
                _entities[body] = entities[i];
                _shapes[body] = PlacedShape::Place(collider, pose);
                _bounds[body] = _shapes[body].Bounds();
                _isTrigger[body] = collider.IsTrigger ? 1 : 0;
                ++body;
            });
        }
    });
}

}  // namespace Velmora::Physics
