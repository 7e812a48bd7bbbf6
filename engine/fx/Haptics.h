// Short vibrations through the first game pad that can rumble. The app makes one and advances it
// once a frame (patterns are timed by the frame clock; nothing sleeps):
//
//   Fx::Haptics haptics;
//   loop.OnAfterUpdate([&](const Scenes::SceneTime& time) { haptics.Update(time); });
//   Fx::Haptics::Current()->Play(Fx::HapticPattern::Tap);
//
// A pattern is a list of pulses; each pulse is sent to the pad when its start time is reached and
// the pad stops it by itself after its length. Playing a pattern replaces the one that runs. The
// pad is looked for at each Play while none is held (so one plugged in later is found) and let go
// when it is unplugged or refuses a pulse. Without a pad a Play logs one line and does nothing.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/SceneTime.h"

namespace Velmora::Fx {

enum class HapticPattern : int32_t {
    Tap,       // a short tap (100 ms)
    ShortTap,  // a shorter, lighter tap (50 ms)
    Vibrate,   // the default vibration (400 ms)
    Refusal,   // three quick taps
};

struct HapticPulse {
    float Start = 0;     // seconds after Play
    float Length = 0;    // seconds
    float Strength = 1;  // 0..1, both motors
};

class Haptics {
public:
    // Sends one pulse (strength 0..1, length in milliseconds); false when the device refused it.
    using Motor = std::function<bool(float strength, uint32_t milliseconds)>;

    // Rumbles the first game pad that supports it. Becomes the current instance.
    Haptics();
    // Rumbles through `motor` instead of a pad (a stand-in device); becomes the current instance.
    explicit Haptics(Motor motor);
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    // The instance made last and still alive, or null.
    static Haptics* Current();

    static std::string_view Name(HapticPattern pattern);
    static std::vector<HapticPulse> Pulses(HapticPattern pattern);

    void Play(HapticPattern pattern);
    // Advances the running pattern by the frame's real time, sending the pulses now due.
    void Update(const Scenes::SceneTime& time);
    bool IsPlaying() const { return _next < _pulses.size(); }

private:
    bool FindDevice();
    bool Send(const HapticPulse& pulse);
    void SendDue();

    Motor _motor;
    void* _pad = nullptr;  // the open SDL game controller, when rumbling a pad
    bool _usesPads = false;
    bool _sdlReady = false;
    std::vector<HapticPulse> _pulses;
    size_t _next = 0;
    double _clock = 0;
};

}  // namespace Velmora::Fx
