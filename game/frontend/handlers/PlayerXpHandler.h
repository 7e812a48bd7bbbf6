// PlayerXpHandler: adds every experience pick-up to the shared experience container and plays its
// sound. Making one resets the container, so each fight starts at the default level; it listens
// from its construction to its destruction, so a handler that is gone never counts a pick-up.
// One per fight, owned by whatever owns the player's scene side.
#pragma once

#include <memory>

#include "game/core/EventBinding.h"
#include "game/core/factories/IXpDataContainer.h"
#include "game/events/ExpCollectableEvent.h"
#include "game/frontend/handlers/IPlayerXpHandler.h"

namespace Velmora::Handlers {

class PlayerXpHandler final : public Abstracts::Handlers::IPlayerXpHandler {
public:
    PlayerXpHandler();
    ~PlayerXpHandler() override;
    PlayerXpHandler(const PlayerXpHandler&) = delete;
    PlayerXpHandler& operator=(const PlayerXpHandler&) = delete;

    void HandleOnCollectableEvent(EventBuses::ExpCollectableEvent collectableEvent);

private:
    // Null when the game has no container asset (logged once, at construction); pick-ups then
    // still sound but count nothing.
    std::shared_ptr<Abstracts::DataContainers::IXpDataContainer> _xpDataContainer;
    EventBuses::EventBinding<EventBuses::ExpCollectableEvent> _collectableEvent;
};

}  // namespace Velmora::Handlers
