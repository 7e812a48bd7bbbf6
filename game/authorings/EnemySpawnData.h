// One designer row of the enemy spawner's list (EnemySpawnerAuthoring.SpawnDatas). The row's
// position in the list matters: the spawner switches row k on when the wave count reaches k + 1,
// and DisableId names a position in the same list (-1 for none) whose row is switched off when this
// one is switched on. Id is a label for the designer only.
#pragma once

#include <cstdint>

#include "engine/scene/TemplateRef.h"
#include "game/enums/ExpCollectableType.h"
#include "game/enums/SkillParticleType.h"

namespace Velmora::Authorings {

struct EnemySpawnData {
    int32_t Id = 0;
    Scenes::TemplateRef Template;
    float Probability = 0.0f;
    bool CanSpawn = false;
    Enums::ExpCollectableType ExpCollectableType = Enums::ExpCollectableType::None;
    // Left out of a row, it switches nothing off: 0 would silently switch off the first row.
    int32_t DisableId = -1;
    Enums::SkillParticleType EnemyType = Enums::SkillParticleType::Thunder;
};

}  // namespace Velmora::Authorings
