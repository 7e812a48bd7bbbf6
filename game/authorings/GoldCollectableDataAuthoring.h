// The gold drop table, a template and drop chance per enemy tier, rows in designer order, with the
// generator its drops draw from.
#pragma once

#include <vector>

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"
#include "game/authorings/GoldCollectibleModel.h"

namespace Velmora::Authorings {

class GoldCollectableDataAuthoring final : public Scenes::Component {
public:
    std::vector<GoldCollectibleModel> Models;
};

class GoldCollectibleBaker final : public Scenes::Baker<GoldCollectableDataAuthoring> {
public:
    void Bake(const GoldCollectableDataAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
