// Marks the object that turns experience pick-ups into the player's experience.
#pragma once

namespace Velmora::Abstracts::Handlers {

class IPlayerXpHandler {
public:
    virtual ~IPlayerXpHandler() = default;
};

}  // namespace Velmora::Abstracts::Handlers
