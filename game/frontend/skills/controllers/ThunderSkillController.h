// ThunderSkillController: the thunder skill: a pick hands ThunderUpdateSkillSystem the level's strike reach (AreaRadius),
// strikes per volley (TargetCount), period (EffectInterval) and damage. The record's Level is left
// at 0.
#pragma once

#include "game/frontend/skills/controllers/SkillControllerBase.h"

namespace Velmora::Controllers {

class ThunderSkillController final : public DamageSkillControllerBase {
protected:
    bool UpgradeSystemData() override;
};

}  // namespace Velmora::Controllers
