// A gold collectable and the gold it gives.
#pragma once

#include <cstdint>

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class GoldCollectableAuthoring final : public Scenes::Component {
public:
    int32_t Value = 0;
};

class GoldCollectableBaker final : public Scenes::Baker<GoldCollectableAuthoring> {
public:
    void Bake(const GoldCollectableAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
