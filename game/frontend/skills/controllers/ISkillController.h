// ISkillController: the front end's view of one skill: its level, which counts picks from 0; a
// reset to 0; the pick itself (the current level's data goes to the fight, then the level rises);
// and what the panels show of a level.
#pragma once

#include <cstdint>

#include "game/frontend/skills/data/SkillCanvasData.h"

namespace Velmora::Abstracts::Controllers {

class ISkillController {
public:
    virtual ~ISkillController() = default;
    virtual int32_t GetLevel() const = 0;
    virtual void ResetSkill() = 0;
    virtual void ApplyEffect() = 0;
    virtual Skills::SkillCanvasData GetCanvasData(int32_t skillLevel) const = 0;
};

}  // namespace Velmora::Abstracts::Controllers
