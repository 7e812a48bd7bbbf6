// A damage area on the player's side. Baked doomed: only the system that copies it decides
// whether the copy stays.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class PlayerPhysicsDamageAuthoring final : public Scenes::Component {};

class PlayerPhysicsDamageBaker final : public Scenes::Baker<PlayerPhysicsDamageAuthoring> {
public:
    void Bake(const PlayerPhysicsDamageAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
