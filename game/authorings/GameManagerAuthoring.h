// Placed once in the fight's scene; bakes the GameStateData singleton that carries the world's copy
// of the game state. The fight starts in play.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class GameManagerAuthoring final : public Scenes::Component {};

class GameManagerBaker final : public Scenes::Baker<GameManagerAuthoring> {
public:
    void Bake(const GameManagerAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
