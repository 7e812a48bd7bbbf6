// Placed once in the fight's scene; bakes the GameStateData singleton that carries the world's copy
// of the game state. The fight starts in play.
#pragma once

#include "engine/scene/Baker.h"

namespace Velmora::Authorings {

struct GameManagerAuthoring {};

class GameManagerBaker final : public Scenes::Baker<GameManagerAuthoring> {
public:
    void Bake(const GameManagerAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
