// Turns the player's destruction into the end of the fight. Once DestroySystem has destroyed the
// player (by its health running out, or by the removal on request), what is left of it is its
// cleanup record (PlayerCleanupTag and AfterDyingCleanupData, without a transform). For each such
// remnant this raises PlayerDyingEvent (GoldValue from the record, which stays 0 for the player:
// gold is banked at each pickup, not at death; LastPosition where it fell), logs "Dying...", frees
// the remnant and runs the fight teardown (FightTeardown.h). What the teardown marks goes at the
// next frame's DestroySystem.
//
// The remnants are gathered before any event is raised: the listeners (the game-over panel, the
// player controller) run inside the raise and may change the world. The teardown is gathered after
// the raises, so it covers what they left. A listener that throws ends its raise as on any raise,
// but the death is still finished before the error goes on to the frame's log, so it is announced
// once, not again every frame. Updates every frame, in the presentation phase, after
// DestroySystem, so the death is announced in the frame it happens.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/state/FightTeardown.h"

namespace Velmora::Systems {

class AfterPlayerDyingSystem final : public Ecs::SystemBase {
public:
    using UpdateInGroup = Ecs::PresentationSystemGroup;
    using UpdateAfter = Ecs::Types<DestroySystem>;

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

private:
    struct Remnant {
        Ecs::Entity Entity;
        int32_t Value = 0;
        float3 LastPosition{0.0f};
    };

    void Gather();

    Ecs::EntityQuery _remnantQuery;
    FightTeardown _teardown;
    std::vector<Remnant> _remnants;  // kept between frames so an ordinary frame allocates nothing
};

}  // namespace Velmora::Systems
