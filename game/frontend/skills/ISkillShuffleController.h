// ISkillShuffleController: draws the skills a level-up offers.
#pragma once

#include <cstdint>
#include <vector>

#include "game/frontend/skills/controllers/ISkillController.h"

namespace Velmora::Abstracts::Skills {

class ISkillShuffleController {
public:
    virtual ~ISkillShuffleController() = default;
    // Up to `count` skills, no two of one class. Throws Core::InvalidOperationException
    // "No items left to shuffle." when no skill is left at all.
    virtual std::vector<Controllers::ISkillController*> Shuffle(int32_t count) = 0;
    // Whether a Shuffle would find anything to offer.
    virtual bool HasItemsLeft() const = 0;
};

}  // namespace Velmora::Abstracts::Skills
