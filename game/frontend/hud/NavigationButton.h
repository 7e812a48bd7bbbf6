// NavigationButton: a button that leaves for another scene. While enabled, a click stops the
// button taking taps (so the load is asked for once) and loads _sceneName at the next frame. A
// scene that cannot be loaded is reported by the scene runtime, naming it, and the current scene
// stays. A file whose button names no scene is refused. The button left empty in the file is the
// one on the same object.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

namespace Velmora::Hud {

class NavigationButton final : public Scenes::Component {
public:
    std::string _sceneName;
    Scenes::Handle<Ui::Button> _button;

    void HandleOnClick();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

// The check scene files run on a navigation button: throws FieldError naming the field.
void CheckNavigationButton(const NavigationButton& button);

}  // namespace Velmora::Hud
