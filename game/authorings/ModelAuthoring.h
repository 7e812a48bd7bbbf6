// Adds nothing: it only makes sure its object is baked as an entity with a movable transform, for
// objects (models, limb sockets) that systems move but that carry no other authoring.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class ModelAuthoring final : public Scenes::Component {};

class ModelBaker final : public Scenes::Baker<ModelAuthoring> {
public:
    void Bake(const ModelAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
