// A shooter that fires copies of a projectile template.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace Velmora::Authorings {

class ProjectileSpawnerAuthoring final : public Scenes::Component {
public:
    Scenes::TemplateRef Template;
};

class ProjectileSpawnerAuthoringBaker final : public Scenes::Baker<ProjectileSpawnerAuthoring> {
public:
    void Bake(const ProjectileSpawnerAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
