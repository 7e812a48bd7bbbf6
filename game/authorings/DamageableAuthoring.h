// Makes its object's entity something that takes hits and dies: full health, an empty list of
// pending hits, and the removal switch (baked on, like every enableable tag).
#pragma once

#include <cstdint>

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class DamageableAuthoring final : public Scenes::Component {
public:
    int32_t MaxHealth = 100;
};

class DamageableBaker final : public Scenes::Baker<DamageableAuthoring> {
public:
    void Bake(const DamageableAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
