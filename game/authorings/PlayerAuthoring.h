// Marks the player's entity and gives it the play/pause state tags. Health, target and collect
// reach come from their own authorings on the same object.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class PlayerAuthoring final : public Scenes::Component {};

class PlayerBaker final : public Scenes::Baker<PlayerAuthoring> {
public:
    void Bake(const PlayerAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
