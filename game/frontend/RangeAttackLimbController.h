// Marks a range limb, whose entity shoots at enemies within reach of the player. It behaves as every attacker limb does.
#pragma once

#include "game/frontend/BaseAttackLimbController.h"

namespace Velmora::Controllers {

class RangeAttackLimbController final : public BaseAttackLimbController {};

}  // namespace Velmora::Controllers
