// One guard of the defender skill.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class DefenderAuthoring final : public Scenes::Component {};

class DefenderBaker final : public Scenes::Baker<DefenderAuthoring> {
public:
    void Bake(const DefenderAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
