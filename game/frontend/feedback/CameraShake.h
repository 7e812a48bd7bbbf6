// Shakes the camera when the player loses health: on each health report below the last one it
// plays PlayerTakeDamage (PlayerDeath when the health reached 0), pops the pad and sends one
// impulse from the CameraImpulseSource on its own object, which the camera's listener plays.
// The first report of a fight rises from 0, so it never shakes. Sits on the camera object.
#pragma once

#include "engine/fx/CameraImpulseSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/frontend/feedback/HealthReportLink.h"

namespace Velmora::Feedback {

class CameraShake final : public Scenes::Component {
public:
    void OnPlayerOnHealthChanged(float currentHealth, float maxHealth);

    Fx::CameraImpulseSource* ImpulseSource() const { return _impulseSource.Get(); }
    float LastRecordedHealth() const { return _lastRecordedHealth; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Scenes::Handle<Fx::CameraImpulseSource> _impulseSource;
    HealthReportLink _playerHealthDataSenderSystem;
    float _lastRecordedHealth = 0.0f;
};

}  // namespace Velmora::Feedback
