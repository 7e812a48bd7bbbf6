// Marks a special limb. It behaves as every attacker limb does.
#pragma once

#include "game/frontend/BaseAttackLimbController.h"

namespace Velmora::Controllers {

class SpecialAttackLimbController final : public BaseAttackLimbController {};

}  // namespace Velmora::Controllers
