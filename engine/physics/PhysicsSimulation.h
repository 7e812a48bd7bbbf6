// The entity triggers of one world. Each Step places the collider of every entity that has
// PhysicsCollider and LocalTransform (templates excluded), finds the overlapping pairs with at
// least one trigger and keeps them as the step's trigger events until the next Step. Nothing is
// pushed apart: the events are all there is.
//
// Where a shape is: an entity without Parent is placed by its LocalTransform, read as world
// space; it is what movers write, so it is current at every fixed step, where LocalToWorld would
// still hold the last frame's transform update (or a template's value for an entity instantiated
// since). An entity with Parent is placed by composing its LocalTransform with its ancestors'
// up the chain; an ancestor without LocalTransform lends its LocalToWorld and ends the chain, and
// a chain ending at a missing entity places the rest as a root. A chain of more than
// MaxParentDepth ancestors (a cycle, in practice) places the body nowhere.
//
// Events are sorted by (EntityA.Index, EntityB.Index), EntityA.Index < EntityB.Index, and are
// the same for any number of worker threads. Placing runs in parallel over chunks, the queries in
// parallel over blocks of bodies (see TriggerBroadphase). Buffers are kept between steps, so a
// step allocates nothing once they have grown to the largest step.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/ecs/EntityManager.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/PlacedShape.h"
#include "engine/physics/TriggerBroadphase.h"
#include "engine/physics/TriggerEvent.h"

namespace Velmora::Physics {

class PhysicsSimulation {
public:
    static constexpr int MaxParentDepth = 64;

    void Step(Ecs::EntityManager& manager);

    // The pairs of the last Step, in order.
    std::span<const TriggerEvent> TriggerEvents() const { return _events; }
    // Bodies placed by the last Step, including those placed nowhere.
    int BodyCount() const { return int(_entities.size()); }

private:
    // Up to 512 entities of one chunk: a chunk alone is too coarse a task when a few chunks
    // hold every body.
    static constexpr int SliceWords = 8;
    struct ChunkSlice {
        Ecs::Archetype* Arch;
        Ecs::Chunk* Target;
        uint64_t Words[SliceWords];
        int32_t FirstWord;
        int32_t FirstBody;
    };

    void Gather(Ecs::EntityManager& manager);
    template <class F>
    static void ForEachSet(const ChunkSlice& slice, F&& f);

    Ecs::EntityManager* _queryManager = nullptr;
    Ecs::EntityQuery _query;
    std::vector<ChunkSlice> _slices;
    std::vector<Ecs::Entity> _entities;
    std::vector<Aabb> _bounds;
    std::vector<PlacedShape> _shapes;
    std::vector<uint8_t> _isTrigger;
    TriggerBroadphase _broadphase;
    std::vector<TriggerEvent> _events;
};

}  // namespace Velmora::Physics
