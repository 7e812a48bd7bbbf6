/*
 * Turns pointer drags over the preview into small rotations added to its current one, and
 * remembers the starting rotation so that the reset button can bring it back.
 */
#include "game/lobby/character/PlayerRotating.h"

#include "engine/scene/FieldError.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "game/frontend/sound/SoundManager.h"

namespace Velmora::Lobby {

namespace {

quaternion AboutAxis(float degrees, const float3& axis) { return glm::angleAxis(glm::radians(degrees), axis); }

using ClickHandler = Core::Event<>::Handler;

}  // namespace

void PlayerRotating::OnStart() {
    // Taken before any reset can need it; without a preview the identity rotation stays.
    if (Scenes::SceneObject* preview = player.Get()) _restRotation = preview->GetTransform().Rotation();
}

void PlayerRotating::OnEnable() {
    if (Ui::Button* button = resetButton.Get()) button->OnClick.Add(ClickHandler::From<&PlayerRotating::RestRotation>(this));
}

void PlayerRotating::OnDisable() {
    if (Ui::Button* button = resetButton.Get()) button->OnClick.Remove(ClickHandler::From<&PlayerRotating::RestRotation>(this));
}

void PlayerRotating::OnDrag(Ui::PointerEventData& data) {
    Scenes::SceneObject* preview = player.Get();
    if (!preview) return;
    // With rotationSpeed 10 and a frame of 0.02 seconds, the step is 0.2 degrees per pixel, so a
    // drag of 5 pixels to the right gives a _rotationY of -1.
    const float step = rotationSpeed * Runtime().Time().DeltaTime;
    // Window pixels grow downwards; the turn is defined for a y that grows upwards, so that a drag
    // upwards tips the top away.
    _rotationX = -data.Delta.y * step;
    _rotationY = -data.Delta.x * step;
    Scenes::Transform& transform = preview->GetTransform();
    // Multiplying on the left keeps the axes fixed instead of letting them turn with the preview.
    // The turn about y is applied first, then the one about x. Normalizing stops rounding errors
    // from building up over many drags.
    const quaternion turned = AboutAxis(_rotationX, float3(1, 0, 0)) * AboutAxis(_rotationY, float3(0, 1, 0)) * transform.Rotation();
    transform.SetRotation(glm::normalize(turned));
}

void PlayerRotating::RestRotation() {
    if (Scenes::SceneObject* preview = player.Get()) preview->GetTransform().SetRotation(_restRotation);
    if (Sounds::SoundManager* sound = Sounds::SoundManager::Instance()) sound->Play(Enums::SoundType::UIClickButton);
}

void CheckPlayerRotating(const PlayerRotating& rotating) {
    if (rotating.player.IsEmpty()) throw Scenes::FieldError::At("player", "names no character preview to turn");
}

}  // namespace Velmora::Lobby
