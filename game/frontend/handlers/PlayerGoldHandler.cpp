/*
 * Carries a gold event from the bus to the currency controller and the sound manager. The
 * constructor puts the handler into the binding before the binding joins the bus, and the
 * destructor takes both back, because the handler is bound to this object's address.
 */
#include "game/frontend/handlers/PlayerGoldHandler.h"

#include "game/core/EventBus.h"
#include "game/frontend/sound/SoundManager.h"
#include "game/lobby/currency/CurrencyManager.h"

namespace Velmora::Handlers {

using namespace EventBuses;

namespace {

using GoldHandler = EventBinding<GoldCollectableEvent>::WithArgsHandler;

}  // namespace

PlayerGoldHandler::PlayerGoldHandler() {
    _goldCollectableEvent.Add(GoldHandler::From<&PlayerGoldHandler::HandleOnGoldCollectableEvent>(this));
    EventBus<GoldCollectableEvent>::Register(_goldCollectableEvent);
}

PlayerGoldHandler::~PlayerGoldHandler() {
    _goldCollectableEvent.Remove(GoldHandler::From<&PlayerGoldHandler::HandleOnGoldCollectableEvent>(this));
    EventBus<GoldCollectableEvent>::Deregister(_goldCollectableEvent);
}

void PlayerGoldHandler::HandleOnGoldCollectableEvent(GoldCollectableEvent goldCollectableEvent) {
    // Banked first and regardless of sound: without a sound manager the gold still counts.
    Managers::CurrencyManager::CurrencyController().Increase(goldCollectableEvent.GoldValue);
    if (Sounds::SoundManager* sound = Sounds::SoundManager::Instance()) sound->Play(goldCollectableEvent.CollectableType);
}

}  // namespace Velmora::Handlers
