// DestroyAllCommonEnemiesSystem: the bomb's effect. Every armed bomb (ActiveUltiBombTag on) is
// marked for removal together with every common enemy, so all of them go at the next DestroySystem
// update, where the enemies drop their loot as if killed. Enemies without CommonEnemyTag survive.
// Runs while any bomb is on the field; one not yet caught (the tag off) is ignored.
#pragma once

#include <span>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"

namespace Velmora::Systems {

struct DestroyAllCommonEnemiesJob {
    std::span<const Ecs::Entity> CommonEnemyEntities;
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;

    void operator()(Ecs::Entity bomb, [[maybe_unused]] const Components::ActiveUltiBombTag& armed, int sortKey) {
        Ecb.SetComponentEnabled<Components::DestroyTag>(sortKey, bomb, true);
        for (const Ecs::Entity enemy : CommonEnemyEntities) Ecb.SetComponentEnabled<Components::DestroyTag>(sortKey, enemy, true);
    }
};

struct DestroyAllCommonEnemiesSystem : Ecs::ISystem {
    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery CommonEnemyQuery;
    Ecs::EntityQuery ArmedBombQuery;
};

}  // namespace Velmora::Systems
