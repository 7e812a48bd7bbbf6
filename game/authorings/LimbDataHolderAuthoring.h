// The holder of the scene-side limb poses, reported every frame under each limb's id.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class LimbDataHolderAuthoring final : public Scenes::Component {};

class LimbDataHolderBaker final : public Scenes::Baker<LimbDataHolderAuthoring> {
public:
    void Bake(const LimbDataHolderAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
