// A collectable that flies to the player, at MoveSpeed, once the player is near. InRange is carried
// for the designer; the reach that starts the flight is the player's.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class MoverCollectableAuthoring final : public Scenes::Component {
public:
    float MoveSpeed = 10.0f;
    float InRange = 3.0f;
};

class MoverCollectableBaker final : public Scenes::Baker<MoverCollectableAuthoring> {
public:
    void Bake(const MoverCollectableAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
