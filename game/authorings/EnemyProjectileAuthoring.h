// A projectile that hurts the player.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class EnemyProjectileAuthoring final : public Scenes::Component {};

class EnemyProjectileBaker final : public Scenes::Baker<EnemyProjectileAuthoring> {
public:
    void Bake(const EnemyProjectileAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
