// Sets the player's starting health once per fight: the sum of the health of the attacker limbs
// the player carries. While the fight's limbs are built the scene side reports each limb's health
// (AddData); once they all are, it closes the sum (SetData), and the next update in which a player
// exists writes it as the player's maximum and current health and starts a new sum. A player
// whose limbs add up to nothing therefore goes in that frame. Main thread only.
#pragma once

#include <cstdint>

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "engine/ecs/SystemGroups.h"

namespace Velmora::Systems {

class FirstTimeSetPlayerHealthDataSystem final : public Ecs::SystemBase {
public:
    using UpdateInGroup = Ecs::InitializationSystemGroup;

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

    void AddData(int32_t health) { _health += health; }
    void SetData() { _isUpdated = true; }

private:
    int32_t _health = 0;
    bool _isUpdated = false;
    Ecs::EntityQuery _playerQuery;
};

}  // namespace Velmora::Systems
