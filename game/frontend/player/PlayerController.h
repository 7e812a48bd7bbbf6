// PlayerController: the scene side of the player's body. It moves the body with RigidbodyMovement
// from the on-screen joystick (which the keys and a gamepad's left stick feed too), builds the
// limbs from the saved limb areas before its first frame and makes their summed health the
// player's, freezes the body at a level-up or a pause until a skill pick or play, and throws the
// limbs off when the player dies, after which nothing moves the body any more.
//
// It owns the fight's experience and gold handlers from its creation to its destruction, so a
// fight counts pick-ups exactly while its player exists. The entity systems it talks to are looked
// up in the default world at creation; without them it does without (no health sum, no position
// mirrored). Without movement settings or a Rigidbody it logs why and never moves the body.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/core/EventBinding.h"
#include "game/events/ItemCollectableEvent.h"
#include "game/events/LevelUpEvent.h"
#include "game/events/PlayPauseGameEvent.h"
#include "game/events/PlayerDyingEvent.h"
#include "game/events/SkillSelectedEvent.h"
#include "game/frontend/handlers/PlayerGoldHandler.h"
#include "game/frontend/handlers/PlayerXpHandler.h"
#include "game/frontend/movement/IEntityController.h"
#include "game/frontend/movement/IMover.h"
#include "game/frontend/movement/MovementSettings.h"
#include "game/frontend/movement/RotationHelper.h"
#include "game/lobby/inventory/LimbAreaController.h"

namespace Velmora::Systems {
class FirstTimeSetPlayerHealthDataSystem;
class PlayerMovementSystem;
}  // namespace Velmora::Systems

namespace Velmora::Controllers {

class PlayerController final : public Scenes::Component, public Abstracts::Controllers::IEntityController {
public:
    // The push each thrown-off limb gets on every axis is up to this, all axes one sign.
    static constexpr float DeathForce = 250.0f;

    std::vector<Scenes::Handle<LimbAreaController>> _limbAreaControllers;
    Scenes::AssetRef<Movements::PlayerMovementSettings> _movementSettingsScriptable;
    Scenes::Handle<Movements::RotationHelper> _rotationHelper;

    Scenes::Transform& Transform() const override;
    Abstracts::Movements::IMover* Mover() const { return _mover.get(); }
    bool CanPlay() const { return _canPlay; }
    const Handlers::PlayerXpHandler* XpHandler() const { return _playerXpHandler.get(); }
    const Handlers::PlayerGoldHandler* GoldHandler() const { return _playerGoldHandler.get(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    // The joystick's axes on the ground plane; zero without an input system.
    static float3 JoystickDirection();
    // The force one thrown-off limb gets from four draws in [0, 1].
    static float3 DeathPush(float r1, float r2, float r3, float r4);

private:
    void HandleOnLevelUp();
    void HandleOnItemCollect();
    void HandleOnSKillSelected();
    void HandleOnPlayerDying();
    void HandleOnPlayPauseEvent(EventBuses::PlayPauseGameEvent playPauseGameEvent);
    void ThrowOff(LimbController& limb);

    std::unique_ptr<Abstracts::Movements::IMover> _mover;
    std::unique_ptr<Handlers::PlayerXpHandler> _playerXpHandler;
    std::unique_ptr<Handlers::PlayerGoldHandler> _playerGoldHandler;
    Systems::PlayerMovementSystem* _playerMovementSystem = nullptr;
    Systems::FirstTimeSetPlayerHealthDataSystem* _firstTimeSetPlayerHealthDataSystem = nullptr;
    EventBuses::EventBinding<EventBuses::LevelUpEvent> _levelUp;
    EventBuses::EventBinding<EventBuses::ItemCollectableEvent> _itemCollectableEvent;
    EventBuses::EventBinding<EventBuses::SkillSelectedEvent> _skillSelectedEvent;
    EventBuses::EventBinding<EventBuses::PlayerDyingEvent> _playerDyingEvent;
    EventBuses::EventBinding<EventBuses::PlayPauseGameEvent> _playPauseGameEvent;
    bool _canPlay = false;
};

}  // namespace Velmora::Controllers
