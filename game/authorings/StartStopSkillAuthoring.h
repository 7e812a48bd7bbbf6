// A marker for skills that are switched on and off; nothing selects on it.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class StartStopSkillAuthoring final : public Scenes::Component {};

class StartStopSkillBaker final : public Scenes::Baker<StartStopSkillAuthoring> {
public:
    void Bake(const StartStopSkillAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
