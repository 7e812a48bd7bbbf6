// Holds the template of a skill's damage area.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace Velmora::Authorings {

class PhysicsDamageSpawnerAuthoring final : public Scenes::Component {
public:
    Scenes::TemplateRef Template;
};

class PhysicsDamageSpawnerBaker final : public Scenes::Baker<PhysicsDamageSpawnerAuthoring> {
public:
    void Bake(const PhysicsDamageSpawnerAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
