// DefenderSkillController: the defender skill: a pick hands DefenderUpdateSkillSystem the level's guard period (EffectDuration)
// and rest (EffectInterval) with the level before the pick; each pick adds a guard.
#pragma once

#include "game/frontend/skills/controllers/SkillControllerBase.h"

namespace Velmora::Controllers {

class DefenderSkillController final : public DamageSkillControllerBase {
protected:
    bool UpgradeSystemData() override;
};

}  // namespace Velmora::Controllers
