// PlayerRotating: the drag area over the lobby's character preview. Each drag step turns the
// preview about the world's up axis by the horizontal movement and about the world's right axis by
// the vertical one, rotationSpeed degrees per pixel and second of frame time; RestRotation (the
// reset button) puts it back upright.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"

namespace Velmora::Lobby {

class PlayerRotating final : public Scenes::Component, public Ui::IDragHandler {
public:
    Scenes::Handle<Scenes::SceneObject> player;
    float rotationSpeed = 1.0f;

    void OnDrag(Ui::PointerEventData& data) override;
    void RestRotation();

private:
    float _rotationX = 0.0f;  // degrees, the last step's
    float _rotationY = 0.0f;
};

// The check scene files run on the drag area: throws FieldError naming the field.
void CheckPlayerRotating(const PlayerRotating& rotating);

}  // namespace Velmora::Lobby
