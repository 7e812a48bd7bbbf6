// A value between MinValue and MaxValue, shown by a fill (its anchors span the value's share of
// its parent) and a handle (anchored at that share), and set by pressing or dragging across the
// handle's parent (else the fill's, else the slider's own rectangle). OnValueChanged tells of
// every change; WholeNumbers rounds.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Velmora::Ui {

class RectTransform;

enum class SliderDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
public:
    float MinValue = 0.0f;
    float MaxValue = 1.0f;
    float Value = 0.0f;
    bool WholeNumbers = false;
    SliderDirection Direction = SliderDirection::LeftToRight;
    Scenes::Handle<RectTransform> FillRect;
    Scenes::Handle<RectTransform> HandleRect;
    Core::Event<float> OnValueChanged;

    float GetValue() const { return Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEnable() override;

private:
    float Clamped(float value) const;
    void UpdateVisuals();
    void SetFromPointer(float2 position);
};

}  // namespace Velmora::Ui
