// The first-game spawner: the templates copied once when the fight starts, in list order. Baked
// without a transform.
#pragma once

#include <vector>

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace Velmora::Authorings {

class SpawnAndDestroyAllAuthoring final : public Scenes::Component {
public:
    std::vector<Scenes::TemplateRef> Templates;
};

class SpawnAndDestroyAllBaker final : public Scenes::Baker<SpawnAndDestroyAllAuthoring> {
public:
    void Bake(const SpawnAndDestroyAllAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
