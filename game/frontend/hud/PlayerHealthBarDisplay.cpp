/*
 * Carries health changes from a system of the default world to the fill of an image. The handler
 * is added on enabling and removed on disabling, with the system looked up afresh both times.
 */
#include "game/frontend/hud/PlayerHealthBarDisplay.h"

#include "engine/ecs/World.h"
#include "game/frontend/hud/BarFill.h"
#include "game/systems/damage/PlayerHealthDataSenderSystem.h"

namespace Velmora::Hud {

namespace {

using HealthHandler = Core::Event<float, float>::Handler;

// Looked up at each use rather than kept: the world may go before this component does.
Systems::PlayerHealthDataSenderSystem* HealthSender() {
    // Null both when there is no default world and when that world lacks the system; the callers
    // then skip their step.
    Ecs::World* world = Ecs::World::Default();
    return world ? world->GetExistingSystem<Systems::PlayerHealthDataSenderSystem>() : nullptr;
}

}  // namespace

void PlayerHealthBarDisplay::OnEnable() {
    // A system that appears after this point is not picked up until the next enabling.
    if (auto* sender = HealthSender())
        sender->OnPlayerOnHealthChanged.Add(HealthHandler::From<&PlayerHealthBarDisplay::HandleOnPlayerHealthChanged>(this));
}

void PlayerHealthBarDisplay::OnDisable() {
    if (auto* sender = HealthSender())
        sender->OnPlayerOnHealthChanged.Remove(HealthHandler::From<&PlayerHealthBarDisplay::HandleOnPlayerHealthChanged>(this));
}

void PlayerHealthBarDisplay::HandleOnPlayerHealthChanged(float current, float max) {
    if (Ui::Image* image = _healthBarImage.Get()) image->SetFillAmount(BarFill(current, max));
}

}  // namespace Velmora::Hud
