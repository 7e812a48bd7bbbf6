// FightButton: the lobby's button that starts the fight. While enabled it counts the limbs on the
// character (every put-on and take-off of a character slot) and a click with no limb on shows
// "You don't have limb" on the warning panel and stays; otherwise it plays the start sound, stops
// taking taps (so the fight is asked for once), tells FightButtonClicked and loads _sceneName.
// The button left empty in the file is the one on the same object.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

namespace Velmora::Slots {
class CharacterSlotController;
}

namespace Velmora::Lobby {

class FightButton final : public Scenes::Component {
public:
    static constexpr const char* NoLimbMessage = "You don't have limb";

    std::string _sceneName = "Game";
    Scenes::Handle<Ui::Button> _button;
    Core::Event<> FightButtonClicked;

    int32_t AttachedLimbCount() const { return _attachedLimbCount; }
    void HandleOnDroppedItem(Slots::CharacterSlotController&) { ++_attachedLimbCount; }
    void HandleOnUnDroppedItem(Slots::CharacterSlotController&) { --_attachedLimbCount; }
    void HandleOnClick();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int32_t _attachedLimbCount = 0;
};

// The check scene files run on a fight button: throws FieldError naming the field.
void CheckFightButton(const FightButton& button);

}  // namespace Velmora::Lobby
