// A scene script's subscription to the player's health reports, the (current, maximum) calls of
// PlayerHealthDataSenderSystem in the default world: connected when the script is enabled and
// disconnected when it is disabled. In a scene without that world or system nothing is heard.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/ecs/World.h"
#include "game/systems/damage/PlayerHealthDataSenderSystem.h"

namespace Velmora::Feedback {

class HealthReportLink {
public:
    using Handler = Core::Delegate<void(float, float)>;

    HealthReportLink() = default;
    HealthReportLink(const HealthReportLink&) = delete;
    HealthReportLink& operator=(const HealthReportLink&) = delete;
    ~HealthReportLink() { Disconnect(); }

    void Connect(Handler handler);
    void Disconnect();
    bool IsConnected() const { return _sender != nullptr; }

private:
    Ecs::World* _world = nullptr;
    Systems::PlayerHealthDataSenderSystem* _sender = nullptr;
    Handler _handler;
};

}  // namespace Velmora::Feedback
