// Marks a special limb.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

// Carries no settings: putting it on an object is the whole choice, and the baker reads nothing
// from it.
class SpecialAttackerLimbAuthoring final : public Scenes::Component {};

class SpecialAttackerLimbBaker final : public Scenes::Baker<SpecialAttackerLimbAuthoring> {
public:
    void Bake(const SpecialAttackerLimbAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
