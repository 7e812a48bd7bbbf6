// The scene side of an attacker limb: the one implementation of IAttackLimbController, and the
// limb's link to its entity.
//
// CreateEntityAttacker hands the limb over with its level's stats: a second later (unless the limb
// is destroyed first, which cancels the wait) it picks its id and gives AttackerLimbSpawnSystem the
// description its entity is copied from, its damage and attack time (the stats', or the file's
// _damage and _attackTime without stats) and itself as the reference. From its creation on it reports its world
// pose under its id to LimbPositionReadDataSystem after every frame's updates, under 0 until the
// hand-over. The entity side starts and stops the attack through the interface; the attack clip's
// event, relayed by the AnimationEventHandler, reports the muzzle's world position as the moment
// of the hit or the shot.
//
// Both systems are looked up in the default world at each use, so a limb without a world, or in a
// world without them, only does without. References left empty in the file are taken from the
// limb's own object; without a muzzle the limb's own position stands in. The kinds of limb derive
// from it and add nothing: MeleeAttackLimbController, RangeAttackLimbController,
// SpecialAttackLimbController.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Task.h"
#include "engine/scenephysics/BoxCollider.h"
#include "game/frontend/AnimationEventHandler.h"
#include "game/frontend/IAttackLimbController.h"
#include "game/frontend/LimbController.h"
#include "game/frontend/LimbStatsData.h"

namespace Velmora::Controllers {

class BaseAttackLimbController : public Scenes::Component, public Abstracts::Controllers::IAttackLimbController {
public:
    // How long a limb waits between its hand-over and its description reaching the spawn system.
    static constexpr float HandOverDelay = 1.0f;
    // Ids are drawn below this, then the limb's position is added.
    static constexpr int32_t IdRange = 1073741823;

    int32_t _id = 0;
    Scenes::Handle<ScenePhysics::BoxCollider> _boxCollider;
    Scenes::Handle<LimbController> _limbController;
    Scenes::Handle<Scenes::SceneObject> _particleAttackPoint;  // the muzzle
    int32_t _typeIndex = 0;  // the limb kind's place in the limb spawner's list
    Scenes::Handle<AnimationEventHandler> _animationEventHandler;
    int32_t _damage = 10;
    float _attackTime = 1.0f;  // seconds

    void CreateEntityAttacker(std::shared_ptr<const DataContainers::LimbStatsData> limbStatsData = nullptr);
    int32_t Damage() const;
    float AttackTime() const { return _limbStatsData ? _limbStatsData->AttackTime() : _attackTime; }
    const DataContainers::LimbStatsData* LimbStatsData() const { return _limbStatsData.get(); }

    bool IsAttacking() const override { return _isAttacking; }
    void StartAttackAnimation() override;
    void StopAttackAnimation() override { _isAttacking = false; }
    void StopParticleSystem() override { _isAttacking = false; }
    Abstracts::Controllers::RangeAttackModel Model() const override { return _model; }
    void SetModel(const Abstracts::Controllers::RangeAttackModel& model) override { _model = model; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

protected:
    // Fills the references the file left empty from the limb's own object.
    virtual void FillReferences();
    virtual void HandleOnAnimationEventTriggered();

private:
    Scenes::Task<> HandOver();

    std::shared_ptr<const DataContainers::LimbStatsData> _limbStatsData;
    bool _isAttacking = false;
    Abstracts::Controllers::RangeAttackModel _model;
    // The relay subscribed to while enabled, so the same one is left when disabled.
    Scenes::Handle<AnimationEventHandler> _subscribed;
};

}  // namespace Velmora::Controllers
