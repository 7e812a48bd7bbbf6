// Tells the scene side (health bar, camera shake, damage border) whenever the player's current
// health changes: after damage is applied each frame, a current health other than the one last
// sent is sent with the maximum, (current, maximum). The last value sent starts at 0, so the
// first update with a player sends its health; a change of the maximum alone sends nothing.
// Listeners subscribe to OnPlayerOnHealthChanged and are called inside the update, on the main
// thread.
#pragma once

#include "engine/core/Event.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "engine/ecs/Types.h"
#include "game/systems/damage/ApplyDamageSystem.h"

namespace Velmora::Systems {

class PlayerHealthDataSenderSystem final : public Ecs::SystemBase {
public:
    using UpdateAfter = Ecs::Types<ApplyDamageSystem>;

    Core::Event<float, float> OnPlayerOnHealthChanged;  // (current health, maximum health)

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

private:
    float _currentHealth = 0.0f;
    Ecs::EntityQuery _playerQuery;
};

}  // namespace Velmora::Systems
