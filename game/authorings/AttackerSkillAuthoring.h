// A skill that deals damage; its damage and timing come from the skill data when it is picked.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class AttackerSkillAuthoring final : public Scenes::Component {};

class AttackerSkillBaker final : public Scenes::Baker<AttackerSkillAuthoring> {
public:
    void Bake(const AttackerSkillAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
