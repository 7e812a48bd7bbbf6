// PlayerRotating: the drag area over the lobby's character preview. Each drag step turns the
// preview about the world's up axis by the horizontal movement and about the world's right axis by
// the vertical one, rotationSpeed degrees per pixel and second of frame time; RestRotation (the
// reset button, resetButton) puts it back as it stood when the lobby opened.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

namespace Velmora::Lobby {

class PlayerRotating final : public Scenes::Component, public Ui::IDragHandler {
public:
    Scenes::Handle<Scenes::SceneObject> player;
    float rotationSpeed = 1.0f;
    Scenes::Handle<Ui::Button> resetButton;

    void OnDrag(Ui::PointerEventData& data) override;
    void RestRotation();

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _rotationX = 0.0f;  // degrees, the last step's
    float _rotationY = 0.0f;
    // The scene may place the preview turned to face the camera; upright means that pose.
    quaternion _restRotation = Math::Identity();
};

// The check scene files run on the drag area: throws FieldError naming the field.
void CheckPlayerRotating(const PlayerRotating& rotating);

}  // namespace Velmora::Lobby
