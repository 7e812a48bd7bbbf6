// SavedLimbsPreview: shows on the lobby's character the limbs its areas have saved, the ones the
// next fight is armed with, and tells the fight button of each. It stands where the lobby's slots
// will restore the character's limbs and attach them to the areas.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/lobby/character/FightButton.h"
#include "game/lobby/inventory/LimbAreaController.h"

namespace Velmora::Lobby {

class SavedLimbsPreview final : public Scenes::Component {
public:
    std::vector<Scenes::Handle<Controllers::LimbAreaController>> _limbAreas;
    Scenes::Handle<FightButton> _fightButton;

    void OnStart() override;
};

}  // namespace Velmora::Lobby
