// Draws one frame from the main camera: the entities' and the scene objects' shapes, the frame's
// debug lines, the particles, then the interface (canvases, world-anchored labels and the
// on-screen joystick) over everything.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Draw2D.h"
#include "engine/render/EntityMeshGatherer.h"
#include "engine/render/InstanceBatches.h"
#include "engine/render/Renderer.h"

namespace Velmora::Scenes {
class SceneRuntime;
}
namespace Velmora::Input {
class FloatingJoystick;
}

namespace Velmora {

class FrameDrawer {
public:
    FrameDrawer(Render::Renderer& renderer, Ecs::EntityManager& entities, const Scenes::SceneRuntime& scenes);

    // `joystick` is drawn while a press holds it; null draws none.
    void Draw(std::span<const Render::Billboard> particles, const Input::FloatingJoystick* joystick);

private:
    Render::CameraView TakeView();
    void BuildInterface(const Render::CameraView& view, const Input::FloatingJoystick* joystick);
    void DrawJoystick(const Input::FloatingJoystick& joystick);

    Render::Renderer& _renderer;
    Render::EntityMeshGatherer _gatherer;
    const Scenes::SceneRuntime& _scenes;
    Render::InstanceBatches _batches;
    std::vector<Render::Line3D> _lines;
    Render::DrawList2D _interface;
    std::shared_ptr<const Render::Image2D> _joystickBase;
    std::shared_ptr<const Render::Image2D> _joystickKnob;
};

}  // namespace Velmora
