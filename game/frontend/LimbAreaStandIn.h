// Stands in for the limb areas and the player controller's start until the inventory brings them:
// before its first frame it reports LimbHealth for each listed attacker limb to the player's
// starting health and hands the limb over to the entity world, then closes the health sum, so the
// player starts with the sum of its limbs' health. Entries that name no attack limb add nothing.
// Without the health system in the default world the limbs are still handed over.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/frontend/BaseAttackLimbController.h"

namespace Velmora::Controllers {

class LimbAreaStandIn final : public Scenes::Component {
public:
    int32_t LimbHealth = 100;  // per limb
    std::vector<Scenes::Handle<BaseAttackLimbController>> Limbs;

    void OnStart() override;
};

}  // namespace Velmora::Controllers
