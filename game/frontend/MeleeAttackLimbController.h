// Marks a melee limb, whose entity hits what walks into its trigger. It behaves as every attacker limb does.
#pragma once

#include "game/frontend/BaseAttackLimbController.h"

namespace Velmora::Controllers {

class MeleeAttackLimbController final : public BaseAttackLimbController {};

}  // namespace Velmora::Controllers
