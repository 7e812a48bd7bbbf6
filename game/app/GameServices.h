// The engine services of one run, reached by scripts through their Current() accessors: input,
// the interface's pointer events, tweens, sound, particles and rumble. They are made before the
// first scene loads, because sources that play on awake and the first music choice look for the
// sound engine while the scene starts. Attach wires them into the frame:
//   input:         window events, then the input script's steps (when one plays), devices and
//                  actions, the joystick, then the interface: the pointer, keys and gamepads
//   after update:  tweens, rumble patterns
//   render:        sound (positions are final after the late updates), particles
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/fx/Haptics.h"
#include "engine/fx/ParticleRunner.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Draw2D.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/EventSystem.h"

namespace Velmora::App {
class FrameLoop;
}

namespace Velmora::Inputs {
class UiNavigationInput;
}

namespace Velmora {

class GameServices {
public:
    // `silent`: no sound device (headless runs go faster than real time and would cut sounds short).
    GameServices(Scenes::SceneRuntime& scenes, bool silent);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // Registers the hooks; call before the drawing hook so the frame's particles are ready. Every
    // run takes SDL's events: the window's, the devices', and quit requests such as Ctrl-C.
    void Attach(App::FrameLoop& loop);

    Input::InputSystem& GetInput() { return _input; }
    // Replays the script from the next frame on, timed by the run's real time; elements are found
    // by their object path in the loaded scenes.
    void PlayInputScript(Input::InputScript script);
    const Input::InputScriptPlayer* ScriptPlayer() const { return _script.get(); }
    // The particles as they stand, gathered when a frame is drawn (not every frame: a headless
    // run draws at most its last).
    std::span<const Render::Billboard> Particles();

private:
    void TakeInput(const Scenes::SceneTime& time);

    Scenes::SceneRuntime& _scenes;
    Input::InputSystem _input;
    // Both read the input system's devices, so they go before it.
    std::unique_ptr<Inputs::UiNavigationInput> _navigation;
    std::unique_ptr<Input::InputScriptPlayer> _script;
    Tweening::TweenRunner _tweens;
    std::unique_ptr<Audio::AudioEngine> _audio;
    Fx::ParticleRunner _particles;
    Fx::Haptics _haptics;
    Ui::EventSystem _pointerEvents;
    std::vector<Render::Billboard> _billboards;
};

}  // namespace Velmora
