// A shooter that fires copies of a projectile template. On a range enemy (beside a
// RangeDamageAuthoring) the template must be a complete enemy shot; the bake refuses one that is not.
#pragma once

#include <string>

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

private:
    void RequireEnemyShot(const std::string& path, Ecs::Entity projectile);
};

}  // namespace Velmora::Authorings
