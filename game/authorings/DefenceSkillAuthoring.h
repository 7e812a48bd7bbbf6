// A defensive skill.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

// Has no fields: placing it on an object is the whole setting, and the baker reads nothing from
// it.
class DefenceSkillAuthoring final : public Scenes::Component {};

class DefenceSkillBaker final : public Scenes::Baker<DefenceSkillAuthoring> {
public:
    void Bake(const DefenceSkillAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
