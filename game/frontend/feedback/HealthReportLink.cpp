#include "game/frontend/feedback/HealthReportLink.h"

namespace Velmora::Feedback {

void HealthReportLink::Connect(Handler handler) {
    Disconnect();
    _world = Ecs::World::Default();
    _sender = _world ? _world->GetExistingSystem<Systems::PlayerHealthDataSenderSystem>() : nullptr;
    if (!_sender) return;
    _handler = handler;
    _sender->OnPlayerOnHealthChanged.Add(_handler);
}

void HealthReportLink::Disconnect() {
    // A world torn down before the scene took its systems with it: nothing is left to leave.
    if (_sender && Ecs::World::Default() == _world) _sender->OnPlayerOnHealthChanged.Remove(_handler);
    _world = nullptr;
    _sender = nullptr;
    _handler = {};
}

}  // namespace Velmora::Feedback
