// A magnet collectable.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

// Carries no designer values: its presence on an object is the whole setting, and the baker
// ignores the instance.
class CollectMagnetAuthoring final : public Scenes::Component {};

class CollectMagnetBaker final : public Scenes::Baker<CollectMagnetAuthoring> {
public:
    void Bake(const CollectMagnetAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
