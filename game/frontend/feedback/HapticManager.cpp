/*
 * Turns the game's kinds of vibration into pad patterns. Each of them ends in one shared helper
 * that reads the saved switch anew for every pulse, so a changed setting counts from the next
 * vibration on.
 */
#include "game/frontend/feedback/HapticManager.h"

#include "engine/fx/Haptics.h"
#include "engine/prefs/PreferenceStore.h"

namespace Velmora::Feedback {

namespace {

void PlayPattern(Fx::HapticPattern pattern) {
    if (!HapticManager::IsHapticEnabled()) return;
    if (Fx::Haptics* haptics = Fx::Haptics::Current()) haptics->Play(pattern);
}

}  // namespace

// Any stored value other than 0 reads as off. A preference store has to be installed before this
// or any vibration is called.
bool HapticManager::IsHapticEnabled() { return Prefs::PreferenceStore::Current()->GetInt(VibrationOnKey, 0) == 0; }

void HapticManager::SetIsHapticEnabled(bool enabled) {
    Prefs::PreferenceStore::Current()->SetInt(VibrationOnKey, enabled ? 0 : 1);
}

// NONE, like a number outside the enum, plays nothing.
void HapticManager::HapticPlay(HapticType type) {
    switch (type) {
        case HapticType::Vibrate: Vibrate(); break;
        case HapticType::VibrateNope: HapticNope(); break;
        case HapticType::VibratePeek: HapticPeek(); break;
        case HapticType::VibratePop: HapticPop(); break;
        case HapticType::NONE: break;
    }
}

void HapticManager::Vibrate() { PlayPattern(Fx::HapticPattern::Vibrate); }
void HapticManager::HapticNope() { PlayPattern(Fx::HapticPattern::Refusal); }
void HapticManager::HapticPeek() { PlayPattern(Fx::HapticPattern::Tap); }
void HapticManager::HapticPop() { PlayPattern(Fx::HapticPattern::ShortTap); }

}  // namespace Velmora::Feedback
