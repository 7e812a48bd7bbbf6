// The part every skill entity shares; it is baked unlocked and locked when a fight starts.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class SkillAuthoring final : public Scenes::Component {};

class SkillBaker final : public Scenes::Baker<SkillAuthoring> {
public:
    void Bake(const SkillAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
