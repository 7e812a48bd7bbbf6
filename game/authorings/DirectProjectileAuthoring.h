// A projectile that flies straight until its lifetime (seconds) runs out.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class DirectProjectileAuthoring final : public Scenes::Component {
public:
    float MaxLifeTime = 5.0f;
};

class DirectProjectileBaker final : public Scenes::Baker<DirectProjectileAuthoring> {
public:
    void Bake(const DirectProjectileAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
