// The defender skill and the template of its guards.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace Velmora::Authorings {

class DefenderSkillAuthoring final : public Scenes::Component {
public:
    Scenes::TemplateRef Template;
};

class DefenderSkillBaker final : public Scenes::Baker<DefenderSkillAuthoring> {
public:
    void Bake(const DefenderSkillAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
