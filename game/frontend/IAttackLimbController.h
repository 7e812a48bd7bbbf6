// IAttackLimbController: the contract between an attacker limb's entity, which decides when to
// attack, and its scene object, which animates the attack and knows where the muzzle is. The limb
// entity holds it through AttackerLimbReferenceData; the limb animation systems call it every
// frame, always from the main thread.
//
// The entity side calls StartAttackAnimation or StopAttackAnimation on every frame its condition
// holds, so both must be safe to repeat. After a start it reads Model, copies it into the entity
// and writes the default back; after a stop it only writes the default back, so a launch reported
// while the limb is being stopped never reaches the entity.
#pragma once

#include "game/frontend/RangeAttackModel.h"

namespace Velmora::Abstracts::Controllers {

class IAttackLimbController {
public:
    virtual ~IAttackLimbController() = default;

    // Whether the limb is in its attack animation.
    virtual bool IsAttacking() const = 0;
    // Begins attacking, or keeps attacking when it already is.
    virtual void StartAttackAnimation() = 0;
    virtual void StopAttackAnimation() = 0;
    // Stops attacking, as StopAttackAnimation does.
    virtual void StopParticleSystem() = 0;
    virtual RangeAttackModel Model() const = 0;
    virtual void SetModel(const RangeAttackModel& model) = 0;
};

}  // namespace Velmora::Abstracts::Controllers
