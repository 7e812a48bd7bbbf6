/*
 * Copies a template object under a list, fills the copy's entry from a skill and returns that
 * entry.
 */
#include "game/frontend/hud/SkillListEntry.h"

#include <string>

#include "engine/scene/Instantiate.h"

namespace Velmora::Hud {

UISkillObjectController& AddSkillListEntry(const UISkillObjectController& entryTemplate, Scenes::SceneObject& list,
                                           Abstracts::Controllers::ISkillController& skill, bool shown) {
    // Levels count from 1 and canvas entries from 0: level 3 shows "3" with the name and icon of
    // entry 2.
    const int32_t level = skill.GetLevel();
    const Skills::SkillCanvasData canvas = skill.GetCanvasData(level - 1);
    Scenes::SceneObject& copy = Scenes::Instantiate(entryTemplate.Owner(), &list);
    auto* entry = copy.GetComponent<UISkillObjectController>();
    entry->Initialize(canvas.Name, std::to_string(level), canvas.Icon, &skill);
    copy.SetActive(shown);
    return *entry;
}

}  // namespace Velmora::Hud
