// The part every collectable template shares.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class CollectableAuthoring final : public Scenes::Component {};

class CollectableBaker final : public Scenes::Baker<CollectableAuthoring> {
public:
    void Bake(const CollectableAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
