// ISkillSlotController: one place of the skill panel that offers a skill.
#pragma once

#include "game/frontend/skills/controllers/ISkillController.h"

namespace Velmora::Abstracts::Skills {

class ISkillSlotController {
public:
    virtual ~ISkillSlotController() = default;
    // Shows the skill, at the level a pick would raise it from, and takes taps.
    virtual void SetContent(Controllers::ISkillController* skillController) = 0;
    // Shows nothing and refuses taps: an offer shorter than the panel leaves this slot out.
    virtual void ClearContent() = 0;
};

}  // namespace Velmora::Abstracts::Skills
