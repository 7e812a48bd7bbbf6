// PlayerPickupHandlers: a scene component that owns one PlayerXpHandler and one PlayerGoldHandler
// from its creation to its destruction, so the fight scene counts experience and banks gold while
// it is loaded. It stands where the player's scene-side controller will own the two handlers.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/frontend/handlers/PlayerGoldHandler.h"
#include "game/frontend/handlers/PlayerXpHandler.h"

namespace Velmora::Handlers {

class PlayerPickupHandlers final : public Scenes::Component {
public:
    const PlayerXpHandler* XpHandler() const { return _playerXpHandler.get(); }
    const PlayerGoldHandler* GoldHandler() const { return _playerGoldHandler.get(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<PlayerXpHandler> _playerXpHandler;
    std::unique_ptr<PlayerGoldHandler> _playerGoldHandler;
};

}  // namespace Velmora::Handlers
