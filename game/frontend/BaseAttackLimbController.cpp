/*
 * Keeps an attacking flag and an attack model that scene callbacks and the entity side share
 * through IAttackLimbController, while stats and pose are pushed out to the entity systems.
 * HandOver draws the id that OnLateUpdate then reports under, and OnEnable depends on the
 * references that OnCreate has filled.
 */
#include "game/frontend/BaseAttackLimbController.h"

#include <cmath>
#include <random>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "engine/scene/TaskWait.h"
#include "engine/scene/Transform.h"
#include "game/core/helpers/MonoExtensions.h"
#include "game/systems/spawning/AttackerLimbSpawnSystem.h"
#include "game/systems/spawning/LimbPositionReadDataSystem.h"

namespace Velmora::Controllers {

namespace {

template <class T>
T* FindSystem() {
    Ecs::World* world = Ecs::World::Default();
    return world ? world->GetExistingSystem<T>() : nullptr;
}

using Relay = Core::Delegate<void()>;

}  // namespace

void BaseAttackLimbController::CreateEntityAttacker(std::shared_ptr<const DataContainers::LimbStatsData> limbStatsData) {
    _limbStatsData = std::move(limbStatsData);
    StartTask(HandOver());
}

int32_t BaseAttackLimbController::Damage() const {
    const int32_t damage = _limbStatsData ? _limbStatsData->Damage() : _damage;
    Log::Get().debug("{}DPS", damage);
    return damage;
}

Scenes::Task<> BaseAttackLimbController::HandOver() {
    co_await Scenes::Delay(HandOverDelay);
    // Looked up after the wait, so a system created during the delay is still found.
    auto* spawn = FindSystem<Systems::AttackerLimbSpawnSystem>();
    if (!spawn) {
        Log::Warn("Attacker limb '{}' finds no AttackerLimbSpawnSystem in the default world; it gets no entity", Owner().Name());
        co_return;
    }
    const Scenes::Transform& transform = GetTransform();
    const float3 position = transform.Position();
    const int32_t draw = std::uniform_int_distribution<int32_t>(0, IdRange - 1)(Helpers::MonoExtensions::SharedGenerator());
    // The coordinates are summed before flooring: a draw of 500 at (1.5, 0, -4.2) gives
    // floor(-2.7) = -3 and the id 497.
    _id = draw + int32_t(std::floor(position.y + position.x + position.z));

    Systems::AttackerLimbDataModel model;
    model.Id = _id;
    model.Damage = Damage();
    model.AttackTime = AttackTime();
    model.Position = position;
    model.Rotation = transform.Rotation();
    model.TypeIndex = _typeIndex;
    model.Reference = this;
    spawn->SetDataModel(std::move(model));
}

// The flag is set even without a LimbController, and the end of the clip does not clear it; only
// the two Stop methods do.
void BaseAttackLimbController::StartAttackAnimation() {
    _isAttacking = true;
    if (LimbController* limb = _limbController.Get()) limb->AnimationSequence();
}

void BaseAttackLimbController::FillReferences() {
    Helpers::MonoExtensions::GetReference(*this, _boxCollider);
    Helpers::MonoExtensions::GetReference(*this, _limbController);
    Helpers::MonoExtensions::GetReference(*this, _animationEventHandler);
}

void BaseAttackLimbController::HandleOnAnimationEventTriggered() {
    Scenes::SceneObject* muzzle = _particleAttackPoint.Get();
    const float3 position = muzzle ? muzzle->GetTransform().Position() : GetTransform().Position();
    // Replaces the whole model, so a second clip event overwrites a position that has not been
    // read yet.
    _model = Abstracts::Controllers::RangeAttackModel{position, true};
}

void BaseAttackLimbController::OnCreate() { FillReferences(); }

void BaseAttackLimbController::OnEnable() {
    AnimationEventHandler* relay = _animationEventHandler.Get();
    if (!relay) return;
    relay->AnimationEventTriggered.Add(Relay::From<&BaseAttackLimbController::HandleOnAnimationEventTriggered>(this));
    _subscribed = relay;
}

void BaseAttackLimbController::OnDisable() {
    // A relay destroyed in the meantime yields null here, and there is nothing left to unsubscribe
    // from.
    if (AnimationEventHandler* relay = _subscribed.Get())
        relay->AnimationEventTriggered.Remove(Relay::From<&BaseAttackLimbController::HandleOnAnimationEventTriggered>(this));
    _subscribed = {};
}

void BaseAttackLimbController::OnLateUpdate() {
    auto* poses = FindSystem<Systems::LimbPositionReadDataSystem>();
    if (!poses) return;
    const Scenes::Transform& transform = GetTransform();
    // Reading _id on every call lets the reports move to the drawn id without further signalling.
    poses->SetData(_id, transform.Position(), transform.Rotation());
}

}  // namespace Velmora::Controllers
