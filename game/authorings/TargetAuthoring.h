// Marks the single entity that enemies walk to and spawning centres on (placed on the player).
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class TargetAuthoring final : public Scenes::Component {};

class TargetBaker final : public Scenes::Baker<TargetAuthoring> {
public:
    void Bake(const TargetAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
