// The player's collect reach, compared with squared distances (so the default 3 reaches about 1.7
// world units).
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class PlayerCollectibleAuthoring final : public Scenes::Component {
public:
    float CollectibleRange = 3.0f;
};

class PlayerCollectibleBaker final : public Scenes::Baker<PlayerCollectibleAuthoring> {
public:
    void Bake(const PlayerCollectibleAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
