// The root of an enemy template: marks it as an enemy that walks, can be in a range limb's reach,
// takes part in play and pause, and shows hit effects at Offset from its position.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class EnemyAuthoring final : public Scenes::Component {
public:
    float3 Offset{0.0f};
};

class EnemyBaker final : public Scenes::Baker<EnemyAuthoring> {
public:
    void Bake(const EnemyAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
