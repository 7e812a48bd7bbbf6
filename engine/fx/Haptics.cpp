/*
 * Plays timed rumble patterns through an SDL game controller or a supplied motor function. Play
 * resets the clock, finds a device and sends what is due at 0; Update then advances the clock and
 * sends later pulses through the same SendDue. The pulse list and the index of the next pulse are
 * the whole playing state, so clearing the list ends a pattern.
 */
#include "engine/fx/Haptics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Velmora::Fx {

namespace {

Haptics*& CurrentHaptics() {
    static Haptics* current = nullptr;
    return current;
}

// The header keeps the pad as a void pointer, so it needs no SDL include; this turns it back.
SDL_GameController* Pad(void* pad) { return static_cast<SDL_GameController*>(pad); }

}  // namespace

Haptics::Haptics() : _usesPads(true) {
    CurrentHaptics() = this;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) _sdlReady = true;
    else Log::Warn("haptics: game controllers unavailable: {}", SDL_GetError());
}

Haptics::Haptics(Motor motor) : _motor(std::move(motor)) { CurrentHaptics() = this; }

// An older instance leaves a newer one's registration alone. The pad is closed before the
// controller subsystem it belongs to is shut down.
Haptics::~Haptics() {
    if (CurrentHaptics() == this) CurrentHaptics() = nullptr;
    if (_pad) SDL_GameControllerClose(Pad(_pad));
    if (_sdlReady) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Haptics* Haptics::Current() { return CurrentHaptics(); }

std::string_view Haptics::Name(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Tap: return "Tap";
        case HapticPattern::ShortTap: return "ShortTap";
        case HapticPattern::Vibrate: return "Vibrate";
        case HapticPattern::Refusal: return "Refusal";
    }
    return "unknown";
}

std::vector<HapticPulse> Haptics::Pulses(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Tap: return {{0.0f, 0.1f, 0.6f}};
        case HapticPattern::ShortTap: return {{0.0f, 0.05f, 0.4f}};
        case HapticPattern::Vibrate: return {{0.0f, 0.4f, 1.0f}};
        case HapticPattern::Refusal: return {{0.0f, 0.06f, 0.8f}, {0.12f, 0.06f, 0.8f}, {0.24f, 0.06f, 0.8f}};
    }
    return {};
}

bool Haptics::FindDevice() {
    if (!_usesPads) return true;
    // A held pad is kept while attached; otherwise it is closed and the search starts over.
    if (_pad && SDL_GameControllerGetAttached(Pad(_pad))) return true;
    if (_pad) {
        SDL_GameControllerClose(Pad(_pad));
        _pad = nullptr;
    }
    if (!_sdlReady) return false;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* pad = SDL_GameControllerOpen(i);
        if (!pad) continue;
        // Rumble support can only be asked of an opened controller, so each candidate is opened
        // and closed again if it has none.
        if (SDL_GameControllerHasRumble(pad)) {
            _pad = pad;
            return true;
        }
        SDL_GameControllerClose(pad);
    }
    return false;
}

bool Haptics::Send(const HapticPulse& pulse) {
    // A negative length becomes 0; 0.06 s rounds to 60 ms.
    const uint32_t ms = static_cast<uint32_t>(std::lround(std::max(0.0f, pulse.Length) * 1000.0f));
    const float strength = std::clamp(pulse.Strength, 0.0f, 1.0f);
    if (!_usesPads) return _motor(strength, ms);
    if (!_pad) return false;
    const auto level = static_cast<Uint16>(std::lround(strength * 65535.0f));
    return SDL_GameControllerRumble(Pad(_pad), level, level, ms) == 0;
}

// The old pattern is dropped before the search, so it ends even when no device is found.
void Haptics::Play(HapticPattern pattern) {
    _pulses.clear();
    _next = 0;
    _clock = 0;
    if (!FindDevice()) {
        Log::Info("haptics: no rumble device; {} not played", Name(pattern));
        return;
    }
    _pulses = Pulses(pattern);
    SendDue();
}

void Haptics::Update(const Scenes::SceneTime& time) {
    if (!IsPlaying()) return;
    _clock += time.UnscaledDeltaTime;
    SendDue();
}

void Haptics::SendDue() {
    // Several pulses can fall due in one frame: if the clock goes from 0.1 to 0.3 during Refusal,
    // those at 0.12 and 0.24 are both sent, in order.
    while (_next < _pulses.size() && _pulses[_next].Start <= _clock) {
        if (!Send(_pulses[_next])) {
            Log::Warn("haptics: the rumble device refused a pulse; the rest of the pattern is dropped");
            _pulses.clear();
            _next = 0;
            if (_pad) {
                SDL_GameControllerClose(Pad(_pad));
                _pad = nullptr;
            }
            return;
        }
        ++_next;
    }
}

}  // namespace Velmora::Fx
