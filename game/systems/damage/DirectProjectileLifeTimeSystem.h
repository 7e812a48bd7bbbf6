// Ends the flight of direct projectiles that hit nothing: each update adds the frame time to every
// direct projectile's age and marks it for removal once the age has reached its MaxLifeTime (at
// once for a lifetime of 0 or below). A marked projectile still alive later is marked again.
// Ages grow during a pause too. Runs after the transform group; DestroySystem does the removal.
#pragma once

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/components/CombatComponents.h"
#include "game/components/ProjectileComponents.h"

namespace Velmora::Systems {

struct DirectProjectileLifeTimeJob {
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;
    float DeltaTime = 0.0f;

    void operator()(Ecs::Entity entity, [[maybe_unused]] const Components::DirectProjectileTag& directProjectileTag,
                    Components::LifeTimeData& lifeTimeData, int sortKey) {
        lifeTimeData.CurrentLifeTime += DeltaTime;
        if (lifeTimeData.MaxLifeTime > lifeTimeData.CurrentLifeTime) return;
        Ecb.SetComponentEnabled<Components::DestroyTag>(sortKey, entity, true);
    }
};

struct DirectProjectileLifeTimeSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<Ecs::TransformSystemGroup>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery ProjectileQuery;
};

}  // namespace Velmora::Systems
