/*
 * Answers a drop in the player's health with a sound, a haptic and a camera impulse. It hears
 * health reports only while enabled and compares each with the one before; a missing target skips
 * its own response without stopping the others.
 */
#include "game/frontend/feedback/CameraShake.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/frontend/feedback/HapticManager.h"
#include "game/frontend/sound/SoundManager.h"

namespace Velmora::Feedback {

void CameraShake::OnCreate() {
    _impulseSource = Owner().GetComponent<Fx::CameraImpulseSource>();
    if (!_impulseSource) Log::Error("CameraShake on '{}' has no CameraImpulseSource on its object to shake the camera with", Owner().Name());
}

void CameraShake::OnEnable() {
    _playerHealthDataSenderSystem.Connect(HealthReportLink::Handler::From<&CameraShake::OnPlayerOnHealthChanged>(this));
}

void CameraShake::OnDisable() { _playerHealthDataSenderSystem.Disconnect(); }

void CameraShake::OnPlayerOnHealthChanged(float currentHealth, float) {
    const float previous = _lastRecordedHealth;
    // Stored before the early return so that healing moves the baseline too: in the reports 50,
    // 80, 70 the last one counts as damage.
    _lastRecordedHealth = currentHealth;
    if (!(currentHealth < previous)) return;
    if (Sounds::SoundManager* sounds = Sounds::SoundManager::Instance())
        sounds->Play(currentHealth > 0.0f ? Enums::SoundType::PlayerTakeDamage : Enums::SoundType::PlayerDeath);
    if (HapticManager* haptics = HapticManager::Instance()) haptics->HapticPlay(HapticType::VibratePop);
    if (Fx::CameraImpulseSource* source = _impulseSource.Get()) source->GenerateImpulse();
}

}  // namespace Velmora::Feedback
