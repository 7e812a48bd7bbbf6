// An experience collectable and the experience it gives.
#pragma once

#include <cstdint>

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class ExpCollectableAuthoring final : public Scenes::Component {
public:
    int32_t Value = 0;
};

class ExpCollectableBaker final : public Scenes::Baker<ExpCollectableAuthoring> {
public:
    void Bake(const ExpCollectableAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
