/*
 * Refuses every request for numbers, while the inherited GetCanvasData still serves the texts and
 * icons.
 */
#include "game/frontend/skills/data/BasicSkillTypeData.h"

#include "engine/core/Errors.h"

namespace Velmora::Skills {

SkillDataValues BasicSkillTypeData::GetValues(int32_t) const {
    throw Core::NotImplementedException("BasicSkillTypeData holds no numbers");
}

}  // namespace Velmora::Skills
