/*
 * Carries an experience event from the bus to the shared container and the sound manager.
 * Construction fetches and resets the container before it subscribes, so the first pick-up heard
 * already finds it ready.
 */
#include "game/frontend/handlers/PlayerXpHandler.h"

#include "engine/core/Log.h"
#include "game/core/EventBus.h"
#include "game/core/factories/XpDataResourceFactory.h"
#include "game/core/helpers/ConstHelper.h"
#include "game/frontend/sound/SoundManager.h"

namespace Velmora::Handlers {

using namespace EventBuses;

namespace {

using CollectableHandler = EventBinding<ExpCollectableEvent>::WithArgsHandler;

}  // namespace

PlayerXpHandler::PlayerXpHandler() {
    _xpDataContainer = Factories::XpDataResourceFactory(Helpers::ConstHelper::PlayerXpContainerPath).Create();
    if (_xpDataContainer) _xpDataContainer->SetDefaultValues();
    else Log::Error("PlayerXpHandler: no experience container at '{}'; experience pick-ups count nothing",
                    Helpers::ConstHelper::PlayerXpContainerPath);
    // Subscribes even without a container, since the pick-up sounds are still wanted.
    _collectableEvent.Add(CollectableHandler::From<&PlayerXpHandler::HandleOnCollectableEvent>(this));
    EventBus<ExpCollectableEvent>::Register(_collectableEvent);
}

// Builds the same delegate as the constructor, method and object alike, so that Remove can find
// the one that was added.
PlayerXpHandler::~PlayerXpHandler() {
    _collectableEvent.Remove(CollectableHandler::From<&PlayerXpHandler::HandleOnCollectableEvent>(this));
    EventBus<ExpCollectableEvent>::Deregister(_collectableEvent);
}

void PlayerXpHandler::HandleOnCollectableEvent(ExpCollectableEvent collectableEvent) {
    // The sound does not depend on the container, nor the count on the sound manager.
    if (_xpDataContainer) _xpDataContainer->SumXp(collectableEvent.XpValue);
    if (Sounds::SoundManager* sound = Sounds::SoundManager::Instance()) sound->Play(collectableEvent.CollectableType);
}

}  // namespace Velmora::Handlers
