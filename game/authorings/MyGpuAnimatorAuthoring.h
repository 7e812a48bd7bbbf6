// The speed factor of the object's attack animation.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class MyGpuAnimatorAuthoring final : public Scenes::Component {
public:
    float SpeedFactor = 0.0f;
};

class MyGpuAnimatorAuthoringBaker final : public Scenes::Baker<MyGpuAnimatorAuthoring> {
public:
    void Bake(const MyGpuAnimatorAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
