// A skill's damage area on the player's side. Baked doomed: only the system that copies it decides
// whether the copy stays.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class PlayerPhysicDamageSkillAuthoring final : public Scenes::Component {};

class PlayerPhysicDamageSkillBaker final : public Scenes::Baker<PlayerPhysicDamageSkillAuthoring> {
public:
    void Bake(const PlayerPhysicDamageSkillAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
