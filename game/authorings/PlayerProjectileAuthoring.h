// A projectile that hurts enemies.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

// Has no fields: its presence on an object is the whole setting, and the speed is set in
// ProjectileAuthoring.
class PlayerProjectileAuthoring final : public Scenes::Component {};

class PlayerProjectileBaker final : public Scenes::Baker<PlayerProjectileAuthoring> {
public:
    void Bake(const PlayerProjectileAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
