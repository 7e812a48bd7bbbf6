// A skill entity that takes part in play and pause.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class ActiveSkillAuthoring final : public Scenes::Component {};

class ActiveSkillBaker final : public Scenes::Baker<ActiveSkillAuthoring> {
public:
    void Bake(const ActiveSkillAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
