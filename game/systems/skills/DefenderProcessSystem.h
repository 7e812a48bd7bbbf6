// DefenderProcessSystem: the defender's guards destroy the enemy projectiles they touch. Every
// update, each enemy projectile strictly within Reach of a guard (in three dimensions) is marked
// for removal. Guards in cooldown stand far below the ground, so only active ones reach anything.
// Runs in any game state, after the transforms, on this frame's positions.
#pragma once

#include <vector>

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/systems/skills/DefenderModel.h"

namespace Velmora::Systems {

class DefenderProcessSystem final : public Ecs::SystemBase {
public:
    using UpdateAfter = Ecs::Types<Ecs::TransformSystemGroup>;

    static constexpr float Reach = 0.75f;

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

private:
    // Refilled every update; kept so that a steady fight allocates nothing here.
    std::vector<DefenderModel> _projectiles;
    Ecs::EntityQuery _projectileQuery;
    Ecs::EntityQuery _guardQuery;
};

}  // namespace Velmora::Systems
