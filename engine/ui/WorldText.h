// Text hanging at a point of the world (the object's position plus Offset), centred on where a
// camera sees that point: damage numbers and the like. It is not part of any canvas; whoever draws
// the frame emits it into the same draw list, after the canvases or before, with the camera's
// view-projection matrix and the viewport in window pixels. Points behind the camera are left out.
#pragma once

#include <optional>
#include <string>

#include "engine/render/Draw2D.h"
#include "engine/scene/Component.h"

namespace Velmora::Scenes {
class SceneRuntime;
}

namespace Velmora::Ui {

class WorldText : public Scenes::Component {
public:
    std::string Content;
    std::string FontName = "DejaVuSans";
    float FontSize = 24.0f;  // window pixels
    float4 Color{1.0f};
    float3 Offset{0.0f};

    const std::string& GetText() const { return Content; }
    void SetText(std::string text) { Content = std::move(text); }

    // Where the point lands in window pixels, or nothing when it is behind the camera.
    static std::optional<float2> Project(const float3& world, const float4x4& viewProjection, const Render::Rect2D& viewport);
    void Emit(Render::DrawList2D& list, const float4x4& viewProjection, const Render::Rect2D& viewport);
    // Every active world text of the loaded scenes, in scene order.
    static void EmitAll(const Scenes::SceneRuntime& runtime, Render::DrawList2D& list, const float4x4& viewProjection,
                        const Render::Rect2D& viewport);

private:
    bool _reported = false;
};

}  // namespace Velmora::Ui
