// The place of an interface element inside its parent element: anchors (fractions of the parent's
// rectangle), pivot (fraction of its own), the pivot's offset from the anchors and the size beyond
// the anchors' span. Objects without one are not interface elements; the object's Transform gives
// the hierarchy and, through LocalScale x and y, a scale about the pivot that its children share.
//
//   rect size   = (anchorMax - anchorMin) * parent size + SizeDelta
//   pivot point = parent min + lerp(anchorMin, anchorMax, Pivot) * parent size + AnchoredPosition
#pragma once

#include "engine/render/Draw2D.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace Velmora::Ui {

class Canvas;

class RectTransform : public Scenes::Component {
public:
    float2 AnchorMin{0.5f};
    float2 AnchorMax{0.5f};
    float2 Pivot{0.5f};
    float2 AnchoredPosition{0.0f};
    float2 SizeDelta{100.0f};

    float2 GetAnchoredPosition() const { return AnchoredPosition; }
    void SetAnchoredPosition(float2 position) { AnchoredPosition = position; }
    float2 GetSizeDelta() const { return SizeDelta; }
    void SetSizeDelta(float2 size) { SizeDelta = size; }
    // The object's own scale (Transform LocalScale x, y) about the pivot.
    float2 GetScale() const;
    void SetScale(float2 scale);

    // The rectangle in the parent element's space, before this element's own scale; the canvas
    // object's is the whole canvas.
    UiRect LocalRect() const;
    // The rectangle in canvas units, every scale above applied.
    UiRect CanvasRect() const;
    // The same in window pixels (top-left origin).
    Render::Rect2D ScreenRect() const;
    bool ContainsScreenPoint(float2 pixels) const;
    // A window pixel as a point of this element's own space (the space of LocalRect's numbers).
    float2 ScreenToLocal(float2 pixels) const;

    // The canvas the element is drawn on (the outermost one above it), or null.
    Canvas* GetCanvas() const;
    // The nearest element above, or null at the top.
    RectTransform* ParentRect() const;
    // Moves the object behind its siblings' drawing order: drawn last, so on top.
    void SetAsLastSibling();

    // Maps points of a space to canvas units: canvas = Offset + Scale * point.
    struct Frame {
        float2 Offset{0.0f};
        float2 Scale{1.0f};
        float2 Apply(float2 p) const { return Offset + Scale * p; }
    };
    // The mapping of this element's own space (that of its children's LocalRect).
    Frame OwnFrame() const;
};

}  // namespace Velmora::Ui
