/*
 * Answers from the scene's skill manager and the game manager, looked up afresh on each call, so a
 * scene change leaves no stale pointer behind.
 */
#include "game/SkillReport.h"

#include <fmt/format.h>

#include "game/frontend/managers/GameManager.h"
#include "game/frontend/skills/SkillManager.h"

namespace Velmora {

std::string SkillReport::PickedSkills() const {
    const auto* manager = _scenes.FindObjectOfType<Skills::SkillManager>();
    // No skill manager, as in a scene without a fight, reads like nothing picked; Describe then
    // leaves the skills out of its line.
    if (!manager) return {};
    std::string text;
    for (const auto* skill : manager->GetActiveSkills()) {
        if (!text.empty()) text += ", ";
        // Levels count from 1 and canvas data from 0: level 2 takes its name from entry 1. An
        // active skill must therefore have at least level 1.
        text += fmt::format("{} {}", skill->GetCanvasData(skill->GetLevel() - 1).Name, skill->GetLevel());
    }
    return text;
}

int SkillReport::Picks() const {
    const auto* manager = _scenes.FindObjectOfType<Skills::SkillManager>();
    int picks = 0;
    if (manager)
        for (const auto* skill : manager->GetAllSkills()) picks += skill->GetLevel();
    return picks;
}

bool SkillReport::WaitingForPick() const {
    // Does not go through _scenes; without a game manager the answer is false.
    const auto* manager = Managers::GameManager::Instance();
    return manager && manager->IsWaitingForSkillPick();
}

}  // namespace Velmora
