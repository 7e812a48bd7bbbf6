// Plays the game's short vibrations on the pad while vibration is switched on.
//
// The switch is the preference "VibrationOn", stored inverted like "SoundOn": 0 or absent is on,
// 1 is off. The pulses themselves go through the app's Fx::Haptics; without one (a bare test
// world) a vibration is simply not played.
#pragma once

#include "game/frontend/feedback/HapticType.h"
#include "game/patterns/MonoSingleton.h"

namespace Velmora::Feedback {

class HapticManager final : public Patterns::MonoSingleton<HapticManager> {
public:
    static constexpr const char* VibrationOnKey = "VibrationOn";

    // Read from and written to the installed preference store.
    static bool IsHapticEnabled();
    static void SetIsHapticEnabled(bool enabled);
    void SetOnVibration(bool enabled) { SetIsHapticEnabled(enabled); }

    void HapticPlay(HapticType type);
    void Vibrate();
    void HapticNope();
    void HapticPeek();
    void HapticPop();
};

}  // namespace Velmora::Feedback
