// The one way the panels add a skill to their lists: a copy of the template entry under the list,
// filled with the skill's name and icon at its level - 1 (the entry of its last pick) and its level.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/frontend/hud/UISkillObjectController.h"
#include "game/frontend/skills/controllers/ISkillController.h"

namespace Velmora::Hud {

// The copy's entry, shown or hidden as asked.
UISkillObjectController& AddSkillListEntry(const UISkillObjectController& entryTemplate, Scenes::SceneObject& list,
                                           Abstracts::Controllers::ISkillController& skill, bool shown);

}  // namespace Velmora::Hud
