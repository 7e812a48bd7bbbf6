// The enemy spawner: its first spawn interval and wave size, the inner radius of the spawn ring
// and the list of enemy kinds. Baked without a transform (spawning centres on the target).
//
// The list is checked when the scene bakes, because the spawn system trusts it every frame: each
// row names a template, each DisableId is -1 or a position in the list, and each template carries
// DestroyTag, AttackStateTag and InRangeTag, which spawning switches off on every copy. An empty
// list bakes as an empty buffer.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"
#include "game/authorings/EnemySpawnData.h"

namespace Velmora::Authorings {

class EnemySpawnerAuthoring final : public Scenes::Component {
public:
    int32_t StartMaxEnemySpawnCount = 10;
    float MaxTime = 1.0f;
    float MaxDistance = 0.0f;
    std::vector<EnemySpawnData> SpawnDatas;
};

class EnemySpawnerBaker final : public Scenes::Baker<EnemySpawnerAuthoring> {
public:
    void Bake(const EnemySpawnerAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
