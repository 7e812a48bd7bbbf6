// A heal collectable. Every heal restores the same amount; it is not a designer value.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class CollectableHealthAuthoring final : public Scenes::Component {};

class CollectableHealthBaker final : public Scenes::Baker<CollectableHealthAuthoring> {
public:
    void Bake(const CollectableHealthAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
