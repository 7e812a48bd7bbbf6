// GuardianSkillController: the guardian skill: a pick hands GuardianUpdateSkillSystem the level before the pick (which
// chooses the guardian), the level's reach (AreaRadius), strike period (EffectInterval) and damage.
#pragma once

#include "game/frontend/skills/controllers/SkillControllerBase.h"

namespace Velmora::Controllers {

class GuardianSkillController final : public DamageSkillControllerBase {
protected:
    bool UpgradeSystemData() override;
};

}  // namespace Velmora::Controllers
