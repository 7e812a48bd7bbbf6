// Makes a limb template a range limb. Its reach is the same for every range limb, not a designer
// value; it starts active until the state changer first looks for enemies in reach.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class RangeAttackerLimbAuthoring final : public Scenes::Component {};

class RangeAttackerLimbAuthoringBaker final : public Scenes::Baker<RangeAttackerLimbAuthoring> {
public:
    void Bake(const RangeAttackerLimbAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
