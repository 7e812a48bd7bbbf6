// ShieldSkillController: the shield skill: a pick hands ShieldUpdateSkillSystem the level's recovery time
// (EffectDuration) with the level before the pick, which re-arms the shield.
#pragma once

#include "game/frontend/skills/controllers/SkillControllerBase.h"

namespace Velmora::Controllers {

class ShieldSkillController final : public DamageSkillControllerBase {
protected:
    bool UpgradeSystemData() override;
};

}  // namespace Velmora::Controllers
