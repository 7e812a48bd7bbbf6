// Makes a limb template a melee limb, which hits whatever touches its trigger.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class MeleeAttackerLimbAuthoring final : public Scenes::Component {};

class MeleeAttackerLimbAuthoringBaker final : public Scenes::Baker<MeleeAttackerLimbAuthoring> {
public:
    void Bake(const MeleeAttackerLimbAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
