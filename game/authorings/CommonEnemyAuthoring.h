// Marks an enemy template as an ordinary enemy, one that the bomb clears.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class CommonEnemyAuthoring final : public Scenes::Component {};

class CommonEnemyBaker final : public Scenes::Baker<CommonEnemyAuthoring> {
public:
    void Bake(const CommonEnemyAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
