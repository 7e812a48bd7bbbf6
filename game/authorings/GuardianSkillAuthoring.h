// A guardian; its reach comes with the skill data.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class GuardianSkillAuthoring final : public Scenes::Component {};

class GuardianSkillAuthoringBaker final : public Scenes::Baker<GuardianSkillAuthoring> {
public:
    void Bake(const GuardianSkillAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
