/*
 * Walks the listed limbs once at start, adding health for each one that resolves and creating its
 * attacker entity. SetData comes after the loop so that the sum covers them all.
 */
#include "game/frontend/LimbAreaStandIn.h"

#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "game/systems/damage/FirstTimeSetPlayerHealthDataSystem.h"

namespace Velmora::Controllers {

void LimbAreaStandIn::OnStart() {
    Ecs::World* world = Ecs::World::Default();
    auto* health = world ? world->GetExistingSystem<Systems::FirstTimeSetPlayerHealthDataSystem>() : nullptr;
    if (!health)
        Log::Warn("'{}' finds no FirstTimeSetPlayerHealthDataSystem in the default world; its limbs add no health",
                  Owner().Name());
    for (const Scenes::Handle<BaseAttackLimbController>& handle : Limbs) {
        BaseAttackLimbController* limb = handle.Get();
        if (!limb) continue;
        // Added per resolved entry: three limbs at the default 100 report 300 in total.
        if (health) health->AddData(LimbHealth);
        limb->CreateEntityAttacker();
    }
    if (health) health->SetData();
}

}  // namespace Velmora::Controllers
