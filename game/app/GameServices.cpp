#include "game/app/GameServices.h"

#include "engine/app/FrameLoop.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/frontend/input/UiNavigationInput.h"
#include "game/frontend/player/JoystickHandController.h"

namespace Velmora {

namespace {

// The mouse, or the first finger: the fight's interface follows one pointer.
constexpr int PrimaryPointer = 0;

// An interface element by its object path in any loaded scene: its centre, and whether a tap
// there would reach it now (shown, under groups that take input, and interactable if selectable).
std::optional<Input::ScriptElement> FindElement(const Scenes::SceneRuntime& scenes, std::string_view path) {
    for (Ui::Canvas* canvas : Ui::Canvas::RootCanvases(scenes)) Ui::LayoutRebuilder::RebuildDirty(canvas->Owner());
    for (const auto& scene : scenes.Scenes()) {
        const Scenes::SceneObject* object = scene->Find(path);
        const auto* rect = object ? object->GetComponent<Ui::RectTransform>() : nullptr;
        if (!rect) continue;
        const Render::Rect2D screen = rect->ScreenRect();
        const auto* selectable = object->GetComponent<Ui::Selectable>();
        const bool takesInput = object->ActiveInHierarchy() && rect->GetCanvas() && Ui::CanvasGroup::BlocksRaycastsAt(*object) &&
                                Ui::CanvasGroup::IsInteractable(*object) && (!selectable || selectable->IsInteractable());
        return Input::ScriptElement{{screen.X + screen.Width * 0.5f, screen.Y + screen.Height * 0.5f}, takesInput};
    }
    return std::nullopt;
}

// A press is the joystick's on its own area (the hand's object) or where the interface has nothing;
// anything else the press lands on first (a button, an open panel) takes it.
bool InterfaceTakes(const Scenes::SceneRuntime& scenes, float2 position) {
    const std::vector<Ui::RaycastResult> hits = Ui::EventSystem::RaycastAll(scenes, position);
    return !hits.empty() && !hits.front().Object->GetComponentInParent<Controllers::JoystickHandController>();
}

}  // namespace

GameServices::GameServices(Scenes::SceneRuntime& scenes, bool silent)
    : _scenes(scenes),
      _audio(silent ? std::make_unique<Audio::AudioEngine>(std::make_unique<Audio::SilentBackend>())
                    : Audio::AudioEngine::Open()),
      _particles(scenes),
      _pointerEvents(scenes) {
    Tweening::TweenRunner::SetCurrent(&_tweens);
    _input.Joystick().TakenByInterface = [this](float2 position) { return InterfaceTakes(_scenes, position); };
    try {
        _navigation = std::make_unique<Inputs::UiNavigationInput>(_input);
    } catch (const std::exception& error) {
        Log::Error("the interface takes no keys or gamepad buttons: {}", error.what());
    }
}

GameServices::~GameServices() { Tweening::TweenRunner::SetCurrent(nullptr); }

void GameServices::Attach(App::FrameLoop& loop) {
    loop.OnInput([this](const Scenes::SceneTime& time) { TakeInput(time); });
    loop.OnAfterUpdate([this](const Scenes::SceneTime& time) {
        _tweens.Update(time);
        _haptics.Update(time);
    });
    loop.OnRender([this](const Scenes::SceneTime& time) {
        _audio->Update(time);
        _particles.Update(time);
    });
}

std::span<const Render::Billboard> GameServices::Particles() {
    _particles.Collect(_billboards);
    return _billboards;
}

void GameServices::PlayInputScript(Input::InputScript script) {
    _script = std::make_unique<Input::InputScriptPlayer>(
        _input, std::move(script), [this](std::string_view path) { return FindElement(_scenes, path); });
}

void GameServices::TakeInput(const Scenes::SceneTime& time) {
    const auto polled = _input.PollEvents();
    if (polled.WindowSize) _input.SetScreenSize(float2(*polled.WindowSize));
    // The interface is laid out for the window even in frames nobody draws, so pointers (and a
    // script's element positions) land where they would on screen.
    if (const float2 screen = _input.ScreenSize(); screen.x > 0 && screen.y > 0)
        for (Ui::Canvas* canvas : Ui::Canvas::RootCanvases(_scenes)) canvas->SetScreenSize(screen);
    if (_script) _script->Step(time.UnscaledTime);
    _input.Update();
    const Input::PointerState pointer = _input.Pointer();
    _pointerEvents.ProcessPointer(PrimaryPointer, pointer.Position, pointer.Pressed);
    if (_navigation) _navigation->Feed(_pointerEvents, time.UnscaledDeltaTime);
}

}  // namespace Velmora
