#include "game/app/GameServices.h"

#include "engine/app/FrameLoop.h"
#include "engine/audio/AudioBackend.h"

namespace Velmora {

namespace {

// The mouse, or the first finger: the fight's interface follows one pointer.
constexpr int PrimaryPointer = 0;

}  // namespace

GameServices::GameServices(Scenes::SceneRuntime& scenes, bool silent)
    : _audio(silent ? std::make_unique<Audio::AudioEngine>(std::make_unique<Audio::SilentBackend>())
                    : Audio::AudioEngine::Open()),
      _particles(scenes),
      _pointerEvents(scenes) {
    Tweening::TweenRunner::SetCurrent(&_tweens);
}

GameServices::~GameServices() { Tweening::TweenRunner::SetCurrent(nullptr); }

void GameServices::Attach(App::FrameLoop& loop) {
    loop.OnInput([this](const Scenes::SceneTime&) { TakeInput(); });
    loop.OnAfterUpdate([this](const Scenes::SceneTime& time) {
        _tweens.Update(time);
        _haptics.Update(time);
    });
    loop.OnRender([this](const Scenes::SceneTime& time) {
        _audio->Update(time);
        _particles.Update(time);
        _particles.Collect(_billboards);
    });
}

void GameServices::TakeInput() {
    const auto polled = _input.PollEvents();
    if (polled.WindowSize) _input.SetScreenSize(float2(*polled.WindowSize));
    _input.Update();
    const Input::PointerState pointer = _input.Pointer();
    _pointerEvents.ProcessPointer(PrimaryPointer, pointer.Position, pointer.Pressed);
}

}  // namespace Velmora
