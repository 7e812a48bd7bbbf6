/*
 * Turns anchors, pivot and scale into rectangles, and window pixels back into element space.
 * LocalRect resolves anchors against the parent without any scale, OwnFrame gathers the scales on
 * the way up, CanvasRect combines the two, and ScreenRect converts to window pixels with y
 * downwards. Nothing is cached: each call climbs to the canvas root again, so changes to fields
 * show at once.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Velmora::Ui {

namespace {

// The element above whose space this one is placed in; objects without a RectTransform in between
// are passed over.
RectTransform* ParentOf(const RectTransform& rect) {
    for (Scenes::SceneObject* o = rect.Owner().Parent(); o; o = o->Parent())
        if (auto* found = o->GetComponent<RectTransform>()) return found;
    return nullptr;
}

// A nested canvas that is not a root is laid out like an ordinary element.
bool IsCanvasRoot(const RectTransform& rect) {
    const Canvas* canvas = rect.Owner().GetComponent<Canvas>();
    return canvas && canvas->IsRoot();
}

}  // namespace

float2 RectTransform::GetScale() const {
    const float3 s = Owner().GetTransform().LocalScale;
    return {s.x, s.y};
}

void RectTransform::SetScale(float2 scale) {
    float3& s = Owner().GetTransform().LocalScale;
    s.x = scale.x;
    s.y = scale.y;
}

RectTransform* RectTransform::ParentRect() const { return IsCanvasRoot(*this) ? nullptr : ParentOf(*this); }

UiRect RectTransform::LocalRect() const {
    if (IsCanvasRoot(*this)) return Owner().GetComponent<Canvas>()->Rect();
    UiRect parent;
    if (const RectTransform* above = ParentRect()) {
        parent = above->LocalRect();
    } else if (const Canvas* canvas = GetCanvas()) {
        parent = canvas->Rect();
    }
    const float2 parentMin = parent.Min(), parentSize = parent.Size();
    const float2 anchorLo = parentMin + AnchorMin * parentSize;
    const float2 anchorHi = parentMin + AnchorMax * parentSize;
    // SizeDelta adds to the span between the anchors, and is the whole size when they coincide. In
    // a parent of 400 by 300 at the origin, anchors 0 to 1, a SizeDelta of (-20, -20) and a
    // centred pivot give 380 by 280 at (10, 10).
    const float2 size = (anchorHi - anchorLo) + SizeDelta;
    const float2 pivotPoint = anchorLo + (anchorHi - anchorLo) * Pivot + AnchoredPosition;
    const float2 min = pivotPoint - size * Pivot;
    return {min.x, min.y, size.x, size.y};
}

RectTransform::Frame RectTransform::OwnFrame() const {
    if (IsCanvasRoot(*this)) return {};
    Frame parent;
    if (const RectTransform* above = ParentRect()) parent = above->OwnFrame();
    const UiRect rect = LocalRect();
    const float2 pivot = rect.Min() + rect.Size() * Pivot;
    const float2 scale = GetScale();
    // Scaling about the pivot is pivot + scale * (p - pivot), split here into an offset and a
    // factor. With the pivot at 100 and a scale of 2 the offset is -100, so 100 stays in place and
    // 110 goes to 120.
    return {parent.Offset + parent.Scale * (pivot - scale * pivot), parent.Scale * scale};
}

UiRect RectTransform::CanvasRect() const {
    const UiRect rect = LocalRect();
    const Frame frame = OwnFrame();
    const float2 min = frame.Apply(rect.Min());
    const float2 size = frame.Scale * rect.Size();
    // A negative scale mirrors the element; the rectangle itself stays well formed.
    return {std::min(min.x, min.x + size.x), std::min(min.y, min.y + size.y), std::abs(size.x), std::abs(size.y)};
}

Render::Rect2D RectTransform::ScreenRect() const {
    const UiRect r = CanvasRect();
    const Canvas* canvas = GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const float height = canvas ? canvas->Size().y : 0.0f;
    // The top edge is measured from the canvas top: with a height of 600, a rectangle at Y 50 that
    // is 100 high lies 450 down, or 900 pixels at a scale of 2.
    return {r.X * scale, (height - r.Y - r.Height) * scale, r.Width * scale, r.Height * scale};
}

bool RectTransform::ContainsScreenPoint(float2 pixels) const {
    const Render::Rect2D r = ScreenRect();
    // Edges count as inside, so a point on the border between two touching elements belongs to
    // both.
    return pixels.x >= r.X && pixels.x <= r.X + r.Width && pixels.y >= r.Y && pixels.y <= r.Y + r.Height;
}

float2 RectTransform::ScreenToLocal(float2 pixels) const {
    const Canvas* canvas = GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const float height = canvas ? canvas->Size().y : 0.0f;
    const float2 canvasPoint{pixels.x / scale, height - pixels.y / scale};
    const Frame frame = OwnFrame();
    // Undoes the scales of this element and those above, giving a point in the same space as
    // LocalRect.
    return (canvasPoint - frame.Offset) / frame.Scale;
}

Canvas* RectTransform::GetCanvas() const { return Canvas::RootOf(Owner()); }

void RectTransform::SetAsLastSibling() {
    Scenes::Transform& transform = Owner().GetTransform();
    Scenes::Transform* parent = transform.Parent();
    // Without a parent nothing is done; otherwise the object leaves its parent and joins it again.
    if (!parent) return;
    transform.SetParent(nullptr, false);
    transform.SetParent(parent, false);
}

}  // namespace Velmora::Ui
