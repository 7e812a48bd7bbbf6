// The part every projectile template shares; the shooter sets the damage on each copy.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class ProjectileAuthoring final : public Scenes::Component {
public:
    float MoveSpeed = 10.0f;
};

class ProjectileBaker final : public Scenes::Baker<ProjectileAuthoring> {
public:
    void Bake(const ProjectileAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
