// The shield skill.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

// Has no fields, so its presence on an object is all that it tells the baker.
class ShieldSkillAuthoring final : public Scenes::Component {};

class ShieldSkillBaker final : public Scenes::Baker<ShieldSkillAuthoring> {
public:
    void Bake(const ShieldSkillAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
