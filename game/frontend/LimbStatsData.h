// LimbStatsData: a limb's fighting numbers at one level of one item, filled in by designers. The
// fight gives the damage and attack time to the limb's entity and the health to the player's
// starting health; the lobby shows them.
#pragma once

#include <cstdint>

namespace Velmora::DataContainers {

struct LimbStatsData {
    int32_t _damage = 10;
    float _moveSpeed = 1.0f;
    int32_t _health = 1;
    float _attackTime = 1.0f;  // seconds

    int32_t Damage() const { return _damage; }
    float MoveSpeed() const { return _moveSpeed; }
    int32_t Health() const { return _health; }
    float AttackTime() const { return _attackTime; }

    // Registers the record type "LimbStatsData" for data assets, with its checks.
    static void Register();
};

}  // namespace Velmora::DataContainers
