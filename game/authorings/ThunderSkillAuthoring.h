// The thunder skill and its own generator.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class ThunderSkillAuthoring final : public Scenes::Component {};

class ThunderSkillBaker final : public Scenes::Baker<ThunderSkillAuthoring> {
public:
    void Bake(const ThunderSkillAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
