/*
 * Ties a button's click to a scene load. Creation settles which button is used, enabling and
 * disabling add and remove the click handler, and the handler blocks the button before it asks the
 * runtime for the scene.
 */
#include "game/frontend/hud/NavigationButton.h"

#include "engine/scene/FieldError.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace Velmora::Hud {

namespace {

using ClickHandler = Core::Event<>::Handler;

}  // namespace

void NavigationButton::OnCreate() {
    if (_button.IsEmpty()) _button = Owner().GetComponent<Ui::Button>();
}

void NavigationButton::OnEnable() {
    if (Ui::Button* button = _button.Get()) button->OnClick.Add(ClickHandler::From<&NavigationButton::HandleOnClick>(this));
}

void NavigationButton::OnDisable() {
    if (Ui::Button* button = _button.Get()) button->OnClick.Remove(ClickHandler::From<&NavigationButton::HandleOnClick>(this));
}

void NavigationButton::HandleOnClick() {
    if (Ui::Button* button = _button.Get()) button->SetInteractable(false);
    Runtime().LoadSceneAsync(_sceneName);
}

// Refuses an empty name alone; a name that matches no scene passes here.
void CheckNavigationButton(const NavigationButton& button) {
    if (button._sceneName.empty()) throw Scenes::FieldError::At("_sceneName", "names no scene to load");
}

}  // namespace Velmora::Hud
