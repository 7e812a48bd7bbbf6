/*
 * Keeps a number within its range, moves the fill and handle to show it, and reads it back from
 * the pointer. Pointer input becomes a share from 0 to 1 in SetFromPointer, then passes through
 * SetNormalizedValue to SetValue, which clamps, stores, redraws and notifies in that order.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Ui {

// Accepts bounds in either order, since std::clamp needs lo <= hi. NaN and infinities become the
// lower bound.
float Slider::Clamped(float value) const {
    const float lo = std::min(MinValue, MaxValue), hi = std::max(MinValue, MaxValue);
    if (!std::isfinite(value)) value = lo;
    value = std::clamp(value, lo, hi);
    return WholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    const float next = Clamped(value);
    const bool changed = next != Value;
    Value = next;
    UpdateVisuals();
    // Invoked last, so listeners already find the new Value and anchors in place.
    if (changed) OnValueChanged.Invoke(next);
}

void Slider::SetValueWithoutNotify(float value) {
    Value = Clamped(value);
    UpdateVisuals();
}

// Also works with reversed bounds: from 10 to 0, a Value of 7.5 gives -2.5 / -10 = 0.25. Equal
// bounds return 0 to avoid dividing by zero.
float Slider::NormalizedValue() const {
    if (MaxValue == MinValue) return 0.0f;
    return std::clamp((Value - MinValue) / (MaxValue - MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(MinValue + (MaxValue - MinValue) * std::clamp(normalized, 0.0f, 1.0f)); }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Value is a public field and may have been set without clamping; this correction raises no
    // event.
    Value = Clamped(Value);
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.Position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.Position);
}

// Measures against the handle's or fill's parent because their anchors are fractions of that
// rectangle. With X = -100, Width = 200 and p.x = -50, t is 0.25, or 0.75 for RightToLeft.
void Slider::SetFromPointer(float2 position) {
    const RectTransform* area = nullptr;
    if (const RectTransform* handle = HandleRect.Get()) area = handle->ParentRect();
    if (!area)
        if (const RectTransform* fill = FillRect.Get()) area = fill->ParentRect();
    if (!area) area = Owner().GetComponent<RectTransform>();
    if (!area) return;
    const UiRect rect = area->LocalRect();
    const float2 p = area->ScreenToLocal(position);
    const bool horizontal = Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft;
    const float length = horizontal ? rect.Width : rect.Height;
    if (length <= 0) return;
    float t = horizontal ? (p.x - rect.X) / length : (p.y - rect.Y) / length;
    if (Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom) t = 1.0f - t;
    SetNormalizedValue(t);
}

// Changes anchors only; offsets and sizes stay as set. At n = 0.25, RightToLeft spans the fill
// from 0.75 to 1 and puts both handle anchors at 0.75 on that axis.
void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    if (RectTransform* fill = FillRect.Get()) {
        switch (Direction) {
        case SliderDirection::LeftToRight: fill->AnchorMin = {0, 0}, fill->AnchorMax = {n, 1}; break;
        case SliderDirection::RightToLeft: fill->AnchorMin = {1 - n, 0}, fill->AnchorMax = {1, 1}; break;
        case SliderDirection::BottomToTop: fill->AnchorMin = {0, 0}, fill->AnchorMax = {1, n}; break;
        case SliderDirection::TopToBottom: fill->AnchorMin = {0, 1 - n}, fill->AnchorMax = {1, 1}; break;
        }
    }
    if (RectTransform* handle = HandleRect.Get()) {
        switch (Direction) {
        case SliderDirection::LeftToRight: handle->AnchorMin = {n, 0}, handle->AnchorMax = {n, 1}; break;
        case SliderDirection::RightToLeft: handle->AnchorMin = {1 - n, 0}, handle->AnchorMax = {1 - n, 1}; break;
        case SliderDirection::BottomToTop: handle->AnchorMin = {0, n}, handle->AnchorMax = {1, n}; break;
        case SliderDirection::TopToBottom: handle->AnchorMin = {0, 1 - n}, handle->AnchorMax = {1, 1 - n}; break;
        }
    }
}

}  // namespace Velmora::Ui
