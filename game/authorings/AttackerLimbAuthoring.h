// The part every limb template shares. All its values stay zero here: the limb spawner fills the id,
// damage, attack timer and generator on each copy, so a template's generator is the zero state.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class AttackerLimbAuthoring final : public Scenes::Component {};

class AttackerLimbAuthoringBaker final : public Scenes::Baker<AttackerLimbAuthoring> {
public:
    void Bake(const AttackerLimbAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
