// The messenger template of a skill entity; bakes exactly like DyingSpawnerAuthoring, under its own
// name for the skill objects.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace Velmora::Authorings {

class SkillDyingEntitySpawnerAuthoring final : public Scenes::Component {
public:
    Scenes::TemplateRef Template;
};

class SkillDyingEntitySpawnerBaker final : public Scenes::Baker<SkillDyingEntitySpawnerAuthoring> {
public:
    void Bake(const SkillDyingEntitySpawnerAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
