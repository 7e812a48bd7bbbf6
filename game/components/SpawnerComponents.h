// The enemy spawner's data (its timer, wave counters and enemy list) and the first-game spawner's
// template list.
#pragma once

#include <cstdint>

#include "engine/ecs/ComponentKinds.h"
#include "engine/ecs/Entity.h"
#include "game/enums/SkillParticleType.h"

namespace Velmora::Components {

struct EnemySpawnerTag : Ecs::IComponentData {};

// Inner radius of the ring around the target in which enemies appear, in world units.
struct SpawnDistanceData : Ecs::IComponentData {
    float MaxDistance = 0.0f;
};

// Spawn interval and time accumulated towards the next spawn (seconds); spawns in the current
// wave and spawns made in it; waves completed.
struct SpawnDynamicData : Ecs::IComponentData {
    float MaxTime = 0.0f;
    float CurrentTime = 0.0f;
    int32_t MaxCounter = 0;
    int32_t CurrentCounter = 0;
    int32_t WaveLevel = 0;
};

// One enemy kind of the spawner's list. The position in the list matters: entry k is switched on
// when the wave count reaches k + 1, and DisableId is a position in this same list (-1 for none)
// whose entry is switched off when this one is switched on. Id is the designer's label only.
struct EnemyEntitiesBuffer : Ecs::IBufferElementData {
    int32_t Id = 0;
    Ecs::Entity Enemy;
    float Probability = 0.0f;
    bool CanSpawn = false;
    int32_t ExpTypeIndex = 0;  // the ExpCollectableType of the experience the enemy drops
    int32_t DisableId = -1;
    Enums::SkillParticleType EnemyType = Enums::SkillParticleType::Thunder;  // its dying effect

    void VisitEntities(auto&& visit) { visit(Enemy); }
};

// One template copied once when the fight starts.
struct FirstTimeSpawnBuffer : Ecs::IBufferElementData {
    Ecs::Entity Entity;
    void VisitEntities(auto&& visit) { visit(Entity); }
};

}  // namespace Velmora::Components
