// The fire-arrow skill, the template of its arrows and its own generator.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace Velmora::Authorings {

class FireArrowSkillAuthoring final : public Scenes::Component {
public:
    Scenes::TemplateRef Projectile;
};

class FireArrowSkillBaker final : public Scenes::Baker<FireArrowSkillAuthoring> {
public:
    void Bake(const FireArrowSkillAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
