// The poison skill and its own generator. Its data, the area template included, is set when the skill
// is picked: the template from the damage-area holder.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class PoisonSkillAuthoring final : public Scenes::Component {};

class PoisonSkillAuthoringBaker final : public Scenes::Baker<PoisonSkillAuthoring> {
public:
    void Bake(const PoisonSkillAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
