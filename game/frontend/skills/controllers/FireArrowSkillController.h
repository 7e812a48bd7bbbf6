// FireArrowSkillController: the fire-arrow skill: a pick hands FireArrowUpdateSkillSystem the level's arrows per volley
// (TargetCount), volley period (EffectDuration) and damage, with the level before the pick.
#pragma once

#include "game/frontend/skills/controllers/SkillControllerBase.h"

namespace Velmora::Controllers {

class FireArrowSkillController final : public DamageSkillControllerBase {
protected:
    bool UpgradeSystemData() override;
};

}  // namespace Velmora::Controllers
