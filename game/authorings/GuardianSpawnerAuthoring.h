// The guardian spawner: one guardian template per skill level, the first for level 0.
#pragma once

#include <vector>

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace Velmora::Authorings {

class GuardianSpawnerAuthoring final : public Scenes::Component {
public:
    std::vector<Scenes::TemplateRef> Templates;
};

class GuardianSpawnerBaker final : public Scenes::Baker<GuardianSpawnerAuthoring> {
public:
    void Bake(const GuardianSpawnerAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
