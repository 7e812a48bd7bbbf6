// The template of the messenger entity that a hit or a death of this object's entity leaves behind.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace Velmora::Authorings {

class DyingSpawnerAuthoring final : public Scenes::Component {
public:
    Scenes::TemplateRef Template;
};

class DyingSpawnerBaker final : public Scenes::Baker<DyingSpawnerAuthoring> {
public:
    void Bake(const DyingSpawnerAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
