// Something an element draws: an image or a text. Its colour is multiplied by the tint a
// selectable (button, toggle, slider) gives it and by the alpha of the canvas groups above it.
// A graphic with RaycastTarget is what pointers hit.
#pragma once

#include "engine/render/Draw2D.h"
#include "engine/scene/Component.h"

namespace Velmora::Ui {

class Canvas;
class RectTransform;

// What a graphic draws into, and with what.
struct DrawContext {
    Render::DrawList2D& List;
    const Canvas& OnCanvas;
    float Alpha = 1.0f;  // of the canvas groups above
};

class Graphic : public Scenes::Component {
public:
    float4 Color{1.0f};
    bool RaycastTarget = true;

    float4 GetColor() const { return Color; }
    void SetColor(const float4& color) { Color = color; }
    // Set by selectables for their state; not saved with the scene.
    float4 Tint() const { return _tint; }
    void SetTint(const float4& tint) { _tint = tint; }

    RectTransform* Rect() const;
    // The colour to draw with, after tint and group alpha.
    float4 DrawColor(float groupAlpha) const;

    virtual void Populate(DrawContext& context) = 0;

private:
    float4 _tint{1.0f};
};

}  // namespace Velmora::Ui
