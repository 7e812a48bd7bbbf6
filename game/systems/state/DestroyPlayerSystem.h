// Ends a fight on the front end's request (the pause panel's exit): at its next update with a
// player present it marks the player for removal and runs the fight teardown (FightTeardown.h).
// DestroySystem follows in the same presentation phase, so the marked entities go in that frame,
// unless something switches their DestroyTag off again in between (the player health check does so
// for a player with health left).
//
// A request made while no player exists waits for one. It belongs to the fight it was made in:
// ClearData drops it when that fight's scene unloads, so it never tears down the next fight.
#pragma once

#include "engine/ecs/SystemBase.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/state/FightTeardown.h"

namespace Velmora::Systems {

class DestroyPlayerSystem final : public Ecs::SystemBase {
public:
    using UpdateInGroup = Ecs::PresentationSystemGroup;
    using UpdateBefore = Ecs::Types<DestroySystem>;

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

    // Asks for the removal; it is carried out at the next update in which a player exists.
    void SetData();
    // Drops a request not yet carried out.
    void ClearData();

private:
    bool _isUpdated = false;
    Ecs::EntityQuery _playerQuery;
    FightTeardown _teardown;
};

}  // namespace Velmora::Systems
