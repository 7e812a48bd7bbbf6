// How a fight stands, for headless runs and tests: the wave under way, the enemies alive, and how
// the crowd stands around the target (the closest two enemies and the mean distance to the
// target), which shows the enemies surrounding the player without piling onto one point.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/ecs/EntityManager.h"
#include "game/enums/SkillParticleType.h"

namespace Velmora {

struct FightReport {
    int Wave = 0;      // 1 is the opening wave: the spawner counts the waves it has finished
    int Enemies = 0;   // templates and remains are not enemies
    float ClosestEnemies = 0;     // smallest distance between two enemies on the ground plane
    float MeanTargetDistance = 0;  // mean distance from an enemy to the target on the ground plane
    bool HasPlayer = false;  // false once the player has died
    float Health = 0;        // the player's, while there is one
    float MaxHealth = 0;
    // The enemies alive of each kind (known by its dying effect), kinds in value order, none empty.
    std::vector<std::pair<Enums::SkillParticleType, int>> EnemiesByKind;

    // Empty when the world holds no enemy spawner: a scene without one has no fight to report.
    static std::optional<FightReport> Read(Ecs::EntityManager& manager);
};

}  // namespace Velmora
