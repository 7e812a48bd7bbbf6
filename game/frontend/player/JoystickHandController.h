// The hand shown while the on-screen joystick is held: a press on the joystick's area shows it and
// grows it to full size over `duration` with `ease`; letting go hides it at once, at scale 0, and
// ends the growth so a quick tap cannot leave it growing hidden.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

namespace Velmora::Controllers {

class JoystickHandController final : public Scenes::Component, public Ui::IPointerDownHandler, public Ui::IPointerUpHandler {
public:
    Scenes::Handle<Scenes::SceneObject> hand;
    float duration = 0.2f;  // seconds
    Tweening::Ease ease = Tweening::Ease::OutBack;

    bool IsGrowing() const { return _scaleTween.IsActive(); }

    void OnPointerDown(Ui::PointerEventData& data) override;
    void OnPointerUp(Ui::PointerEventData& data) override;
    void OnDisable() override { _scaleTween.Kill(); }

private:
    Tweening::Tween _scaleTween;
};

}  // namespace Velmora::Controllers
