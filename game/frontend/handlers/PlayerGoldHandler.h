// PlayerGoldHandler: banks every gold pick-up at once through the currency controller (so gold
// stays saved when the player dies) and plays its sound. It listens from its construction to its
// destruction, so a handler that is gone never banks a pick-up. One per fight, owned by whatever
// owns the player's scene side.
#pragma once

#include "game/core/EventBinding.h"
#include "game/events/GoldCollectableEvent.h"
#include "game/frontend/handlers/IPlayerGoldHander.h"

namespace Velmora::Handlers {

class PlayerGoldHandler final : public Abstracts::Handlers::IPlayerGoldHander {
public:
    PlayerGoldHandler();
    ~PlayerGoldHandler() override;
    PlayerGoldHandler(const PlayerGoldHandler&) = delete;
    PlayerGoldHandler& operator=(const PlayerGoldHandler&) = delete;

    void HandleOnGoldCollectableEvent(EventBuses::GoldCollectableEvent goldCollectableEvent);

private:
    EventBuses::EventBinding<EventBuses::GoldCollectableEvent> _goldCollectableEvent;
};

}  // namespace Velmora::Handlers
