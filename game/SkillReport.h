// What the fight's skills look like, for the headless report: the skills picked so far with their
// levels (as the skill manager of the loaded scene has them) and whether the fight stands halted
// at a level-up, waiting for a pick. Reads the scene side when asked; holds nothing of it.
#pragma once

#include <string>

#include "engine/scene/SceneRuntime.h"

namespace Velmora {

class SkillReport {
public:
    explicit SkillReport(const Scenes::SceneRuntime& scenes) : _scenes(scenes) {}

    // "Fire Arrows 2, Shield 1" in the skill manager's order; empty while nothing is picked.
    std::string PickedSkills() const;
    // The sum of the skills' levels: how many picks reached the fight.
    int Picks() const;
    bool WaitingForPick() const;

private:
    const Scenes::SceneRuntime& _scenes;
};

}  // namespace Velmora
