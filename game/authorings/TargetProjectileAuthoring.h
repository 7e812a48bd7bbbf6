// Bakes its object as an entity that can be moved, and nothing more.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class TargetProjectileAuthoring final : public Scenes::Component {};

class TargetProjectileBaker final : public Scenes::Baker<TargetProjectileAuthoring> {
public:
    void Bake(const TargetProjectileAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
