// PosionSkillController: the poison skill: a pick hands PoisonUpdateSkillSystem the level's cloud scale (AreaRadius),
// period between clouds (EffectDuration), cloud lifetime (EffectInterval) and tick damage, with the
// level before the pick.
#pragma once

#include "game/frontend/skills/controllers/SkillControllerBase.h"

namespace Velmora::Controllers {

class PosionSkillController final : public DamageSkillControllerBase {
protected:
    bool UpgradeSystemData() override;
};

}  // namespace Velmora::Controllers
