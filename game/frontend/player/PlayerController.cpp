/*
 * Drives the player's body from the component callbacks and from event bus bindings. OnCreate
 * finds the entity systems and builds the mover, OnStart builds the limbs and opens play, and the
 * update callbacks then forward to the mover. Two separate switches hold the body still: the
 * mover's own Pause and Play, used by the level-up, skill and game state events, and _canPlay,
 * which OnStart sets and death clears. The mover and both systems may be null, so each use tests
 * them.
 */
#include "game/frontend/player/PlayerController.h"

#include <exception>
#include <random>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scenephysics/BoxCollider.h"
#include "engine/scenephysics/Rigidbody.h"
#include "game/core/EventBus.h"
#include "game/core/helpers/MonoExtensions.h"
#include "game/frontend/feedback/HapticManager.h"
#include "game/frontend/movement/RigidbodyMovement.h"
#include "game/frontend/sound/SoundManager.h"
#include "game/systems/damage/FirstTimeSetPlayerHealthDataSystem.h"
#include "game/systems/movement/PlayerMovementSystem.h"

namespace Velmora::Controllers {

using namespace EventBuses;

namespace {

using Plain = Core::Delegate<void()>;
using PlayPauseHandler = EventBinding<PlayPauseGameEvent>::WithArgsHandler;

// Gives null when there is no default world, so callers must test the result.
template <class T>
T* FindSystem() {
    Ecs::World* world = Ecs::World::Default();
    return world ? world->GetExistingSystem<T>() : nullptr;
}

}  // namespace

Scenes::Transform& PlayerController::Transform() const { return GetTransform(); }

float3 PlayerController::JoystickDirection() {
    const Input::InputSystem* input = Input::InputSystem::Current();
    if (!input) return float3(0.0f);
    const Input::FloatingJoystick& joystick = input->Joystick();
    return float3(joystick.Horizontal(), 0.0f, joystick.Vertical());
}

// The first three draws set the size on each axis and r4 picks the sign they share. Draws of 0.5,
// 0.2 and 1.0 with r4 at 0.3 give (-125, -50, -250); with r4 at exactly 0.5 the same push is
// positive.
float3 PlayerController::DeathPush(float r1, float r2, float r3, float r4) {
    const float sign = r4 < 0.5f ? -1.0f : 1.0f;
    return float3(r1 * DeathForce * sign, r2 * DeathForce * sign, r3 * DeathForce * sign);
}

void PlayerController::OnCreate() {
    _playerMovementSystem = FindSystem<Systems::PlayerMovementSystem>();
    _firstTimeSetPlayerHealthDataSystem = FindSystem<Systems::FirstTimeSetPlayerHealthDataSystem>();
    // If the constructor throws, the assignment never happens and _mover stays null. The error is
    // logged and creation goes on, so the experience and gold handlers below exist even when the
    // body cannot move.
    try {
        _mover = std::make_unique<Movements::RigidbodyMovement>(*this, _movementSettingsScriptable.Shared());
    } catch (const std::exception& error) {
        Log::Error("PlayerController on '{}' cannot move the body: {}", Owner().Name(), error.what());
    }
    _playerXpHandler = std::make_unique<Handlers::PlayerXpHandler>();
    _playerGoldHandler = std::make_unique<Handlers::PlayerGoldHandler>();
}

// Each binding gets its handler before the bus learns of the binding. OnDisable has to mirror both
// halves: a handler added here but not removed there would be added a second time on the next
// enable.
void PlayerController::OnEnable() {
    _levelUp.Add(Plain::From<&PlayerController::HandleOnLevelUp>(this));
    _itemCollectableEvent.Add(Plain::From<&PlayerController::HandleOnItemCollect>(this));
    _skillSelectedEvent.Add(Plain::From<&PlayerController::HandleOnSKillSelected>(this));
    _playerDyingEvent.Add(Plain::From<&PlayerController::HandleOnPlayerDying>(this));
    _playPauseGameEvent.Add(PlayPauseHandler::From<&PlayerController::HandleOnPlayPauseEvent>(this));
    EventBus<LevelUpEvent>::Register(_levelUp);
    EventBus<ItemCollectableEvent>::Register(_itemCollectableEvent);
    EventBus<SkillSelectedEvent>::Register(_skillSelectedEvent);
    EventBus<PlayerDyingEvent>::Register(_playerDyingEvent);
    EventBus<PlayPauseGameEvent>::Register(_playPauseGameEvent);
}

void PlayerController::OnDisable() {
    // The delegate is built again from the same method and object, which is what identifies the
    // one added in OnEnable.
    _levelUp.Remove(Plain::From<&PlayerController::HandleOnLevelUp>(this));
    _itemCollectableEvent.Remove(Plain::From<&PlayerController::HandleOnItemCollect>(this));
    _skillSelectedEvent.Remove(Plain::From<&PlayerController::HandleOnSKillSelected>(this));
    _playerDyingEvent.Remove(Plain::From<&PlayerController::HandleOnPlayerDying>(this));
    _playPauseGameEvent.Remove(PlayPauseHandler::From<&PlayerController::HandleOnPlayPauseEvent>(this));
    EventBus<LevelUpEvent>::Deregister(_levelUp);
    EventBus<ItemCollectableEvent>::Deregister(_itemCollectableEvent);
    EventBus<SkillSelectedEvent>::Deregister(_skillSelectedEvent);
    EventBus<PlayerDyingEvent>::Deregister(_playerDyingEvent);
    EventBus<PlayPauseGameEvent>::Deregister(_playPauseGameEvent);
}

// Runs the limb areas in list order. The system pointer is passed on even when it is null.
void PlayerController::OnStart() {
    for (const Scenes::Handle<LimbAreaController>& handle : _limbAreaControllers) {
        LimbAreaController* area = handle.Get();
        if (!area) continue;
        area->CreateItem(_firstTimeSetPlayerHealthDataSystem);
        Movements::RotationHelper* rotationHelper = _rotationHelper.Get();
        // The limb is asked for only after CreateItem, which is the step that builds it. An area
        // without a limb is skipped here.
        if (LimbController* limb = area->LimbController(); limb && rotationHelper) rotationHelper->SetMovingLimb(*limb);
    }
    // Must follow the loop, so that every area has been handed the system before the health total
    // is set.
    if (_firstTimeSetPlayerHealthDataSystem) _firstTimeSetPlayerHealthDataSystem->SetData();
    // Set last: until then the update callbacks do nothing, so the body cannot move with its limbs
    // half built.
    _canPlay = true;
}

void PlayerController::OnUpdate() {
    if (_canPlay && _mover) _mover->Tick(JoystickDirection());
}

void PlayerController::OnFixedUpdate() {
    if (!_canPlay || !_mover) return;
    _mover->FixedTick();
    // Sent after the physics tick and only while play is open, so the entity side keeps the last
    // position once the player has died.
    if (_playerMovementSystem) _playerMovementSystem->SetData(GetTransform().Position());
}

void PlayerController::OnLateUpdate() {
    if (_canPlay && _mover) _mover->LateTick();
}

void PlayerController::OnDestroy() {
    _playerXpHandler.reset();
    _playerGoldHandler.reset();
}

void PlayerController::HandleOnLevelUp() {
    if (_mover) _mover->Pause();
}

void PlayerController::HandleOnSKillSelected() {
    if (_mover) _mover->Play();
}

void PlayerController::HandleOnPlayPauseEvent(PlayPauseGameEvent playPauseGameEvent) {
    if (!_mover) return;
    // Any other game state leaves the mover as it is.
    if (playPauseGameEvent.GameState == Enums::GameStateType::Pause) _mover->Pause();
    else if (playPauseGameEvent.GameState == Enums::GameStateType::Play) _mover->Play();
}

void PlayerController::HandleOnItemCollect() {
    if (Sounds::SoundManager* sound = Sounds::SoundManager::Instance()) sound->Play(Enums::SoundType::ItemCollect);
    if (Feedback::HapticManager* haptics = Feedback::HapticManager::Instance()) haptics->HapticPlay(Feedback::HapticType::VibratePop);
}

void PlayerController::HandleOnPlayerDying() {
    // Read before the flag is cleared, because it tells a first death notice from a repeated one.
    // It is also false before OnStart has run, and then no limbs are thrown.
    const bool wasAlive = _canPlay;
    _canPlay = false;
    // OnUpdate no longer ticks the mover once _canPlay is false, so the last joystick direction is
    // replaced with zero here.
    if (_mover) _mover->Tick(float3(0.0f));
    // The limbs go once: a second notice must not give them a second body.
    if (!wasAlive) return;
    for (const Scenes::Handle<LimbAreaController>& handle : _limbAreaControllers)
        if (LimbAreaController* area = handle.Get())
            if (LimbController* limb = area->LimbController()) ThrowOff(*limb);
}

// Detaches the limb first, so it no longer follows the player's transform, and turns its box
// collider off before the new body is added and pushed.
void PlayerController::ThrowOff(LimbController& limb) {
    Scenes::SceneObject& object = limb.Owner();
    object.GetTransform().SetParent(nullptr, true);
    if (ScenePhysics::BoxCollider* collider = limb.BoxCollider()) collider->SetEnabled(false);
    limb.AnimationSequence();
    ScenePhysics::Rigidbody& body = object.AddComponent<ScenePhysics::Rigidbody>();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::mt19937& random = Helpers::MonoExtensions::SharedGenerator();
    // Four separate statements fix the order of the draws. Inside the call's argument list the
    // order would be unspecified, and one seed could give different pushes on different compilers.
    const float r1 = unit(random);
    const float r2 = unit(random);
    const float r3 = unit(random);
    const float r4 = unit(random);
    body.AddForce(DeathPush(r1, r2, r3, r4), ScenePhysics::ForceMode::Force);
}

}  // namespace Velmora::Controllers
