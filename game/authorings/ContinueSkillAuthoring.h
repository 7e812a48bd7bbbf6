// A marker for skills that last; nothing selects on it.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class ContinueSkillAuthoring final : public Scenes::Component {};

class ContinueAttackerSkillBaker final : public Scenes::Baker<ContinueSkillAuthoring> {
public:
    void Bake(const ContinueSkillAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
