#include "game/app/FrameDrawer.h"

#include "engine/fx/CameraImpulseListener.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/WorldText.h"
#include "game/core/helpers/DebugHelper.h"

namespace Velmora {

namespace {

constexpr float4 DefaultBackground{0.11f, 0.13f, 0.17f, 1.0f};
constexpr float4 JoystickBaseColor{1.0f, 1.0f, 1.0f, 0.35f};
constexpr float4 JoystickKnobColor{1.0f, 1.0f, 1.0f, 0.7f};
constexpr float JoystickKnobShare = 0.45f;  // knob diameter over base diameter

}  // namespace

FrameDrawer::FrameDrawer(Render::Renderer& renderer, Ecs::EntityManager& entities, const Scenes::SceneRuntime& scenes)
    : _renderer(renderer),
      _gatherer(entities),
      _scenes(scenes),
      _joystickBase(Ui::Sprites::Ring(128, 6.0f)),
      _joystickKnob(Ui::Sprites::Circle(64)) {}

Render::CameraView FrameDrawer::TakeView() {
    const float2 viewport = _renderer.ViewportSize();
    if (Render::Camera* camera = Render::Camera::Main()) {
        // The shake listener never moves the camera object, so the follow rig is never fought. Its
        // shake goes into the view alone: ShakeOffset belongs to whatever script shakes the camera.
        const auto* shake = camera->Owner().GetComponent<Fx::CameraImpulseListener>();
        Render::CameraView view = camera->View(viewport);
        if (shake) {
            view.Position += shake->Offset();
            view.Rotation = view.Rotation * shake->Rotation();
        }
        return view;
    }
    // No camera in the scene: look down at the origin so something is still seen.
    Render::CameraView view;
    view.Position = {0.0f, 20.0f, -14.0f};
    view.Rotation = glm::quatLookAtLH(glm::normalize(-view.Position), float3(0, 1, 0));
    view.Viewport = viewport;
    return view;
}

void FrameDrawer::Draw(std::span<const Render::Billboard> particles, const Input::FloatingJoystick* joystick) {
    const Render::CameraView view = TakeView();
    const Render::Camera* camera = Render::Camera::Main();
    const float4 background = camera ? camera->BackgroundColor : DefaultBackground;

    _batches.Clear();
    _gatherer.Gather(_batches);
    Render::MeshRenderer::GatherAll(_scenes, _batches);
    _lines.clear();
    for (const Helpers::DebugLine& line : Helpers::DebugHelper::FrameLines()) _lines.push_back({line.From, line.To, line.Color});

    BuildInterface(view, joystick);

    _renderer.BeginFrame(view, background);
    _renderer.DrawMeshes(_batches);
    _renderer.DrawLines(_lines);
    _renderer.DrawBillboards(particles);
    _renderer.DrawInterface(_interface);
    _renderer.EndFrame();
}

void FrameDrawer::BuildInterface(const Render::CameraView& view, const Input::FloatingJoystick* joystick) {
    const float2 viewport = _renderer.ViewportSize();
    // A label met later in the frame may grow a glyph atlas under labels already laid out; their
    // glyphs are all in place by then, so a second pass lays everything out for good.
    for (int pass = 0; pass < 2; ++pass) {
        const uint64_t growths = Ui::Font::AtlasGrowths();
        _interface.Clear();
        Ui::WorldText::EmitAll(_scenes, _interface, view.ViewProjection(), {0, 0, viewport.x, viewport.y});
        Ui::UiRenderer::Build(_scenes, viewport, _interface);
        if (Ui::Font::AtlasGrowths() == growths) break;
    }
    if (joystick && joystick->Active()) DrawJoystick(*joystick);
}

void FrameDrawer::DrawJoystick(const Input::FloatingJoystick& joystick) {
    const float baseSize = joystick.Radius * 2.0f;
    const float knobSize = baseSize * JoystickKnobShare;
    const float2 base = joystick.BasePosition();
    const float2 knob = joystick.KnobPosition();
    _interface.AddQuad({base.x - baseSize / 2, base.y - baseSize / 2, baseSize, baseSize}, JoystickBaseColor,
                       _joystickBase.get());
    _interface.AddQuad({knob.x - knobSize / 2, knob.y - knobSize / 2, knobSize, knobSize}, JoystickKnobColor,
                       _joystickKnob.get());
}

}  // namespace Velmora
