/*
 * Projects a point of the world to window pixels and lays the text out around it, adding the
 * glyphs to the caller's draw list.
 */
#include "engine/ui/WorldText.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/TextLayout.h"

namespace Velmora::Ui {

std::optional<float2> WorldText::Project(const float3& world, const float4x4& viewProjection, const Render::Rect2D& viewport) {
    const float4 clip = viewProjection * float4(world, 1.0f);
    // The division below needs w clearly above 0; the negated test refuses NaN as well.
    if (!(clip.w > 1e-6f)) return std::nullopt;
    const float2 ndc{clip.x / clip.w, clip.y / clip.w};
    // Normalised y grows upwards and window y downwards, hence the minus: in an 800 by 600
    // viewport at (0, 0), the point (0.5, 0.5) lands at (600, 150).
    return float2{viewport.X + (ndc.x * 0.5f + 0.5f) * viewport.Width, viewport.Y + (0.5f - ndc.y * 0.5f) * viewport.Height};
}

void WorldText::Emit(Render::DrawList2D& list, const float4x4& viewProjection, const Render::Rect2D& viewport) {
    if (Content.empty()) return;
    const std::optional<float2> at = Project(Owner().GetTransform().Position() + Offset, viewProjection, viewport);
    if (!at) return;
    // Wrapping is off because the box has no width to wrap to.
    TextStyle style{FontName, FontSize, Color, TextAnchor::MiddleCenter, false, true, -1};
    try {
        // A box of no size centred on the point: the lines are centred on it both ways.
        TextLayout::Emit(list, Content, style, {at->x, at->y, 0, 0});
    } catch (const std::exception& error) {
        // Layout throws when the face cannot be opened. The text is tried again on each call, but
        // only the first failure is logged.
        if (!_reported) Log::Error("WorldText on '{}': {}", Owner().Name(), error.what());
        _reported = true;
    }
}

void WorldText::EmitAll(const Scenes::SceneRuntime& runtime, Render::DrawList2D& list, const float4x4& viewProjection,
                        const Render::Rect2D& viewport) {
    for (const auto& scene : runtime.Scenes())
        for (const auto& object : scene->Objects())
            for (const auto& component : object->Components())
                if (auto* text = dynamic_cast<WorldText*>(component.get()); text && text->IsActiveAndEnabled())
                    text->Emit(list, viewProjection, viewport);
}

}  // namespace Velmora::Ui
