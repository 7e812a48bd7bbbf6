/*
 * Ties both pick-up handlers, and with them their event subscriptions, to the life of one scene
 * component.
 */
#include "game/frontend/handlers/PlayerPickupHandlers.h"

namespace Velmora::Handlers {

void PlayerPickupHandlers::OnCreate() {
    _playerXpHandler = std::make_unique<PlayerXpHandler>();
    _playerGoldHandler = std::make_unique<PlayerGoldHandler>();
}

void PlayerPickupHandlers::OnDestroy() {
    _playerXpHandler.reset();
    _playerGoldHandler.reset();
}

}  // namespace Velmora::Handlers
