/*
 * At start, loads each listed limb area and then asks it to show its limb, passing over empty
 * handles.
 */
#include "game/lobby/character/SavedLimbsPreview.h"

namespace Velmora::Lobby {

void SavedLimbsPreview::OnStart() {
    for (const auto& handle : _limbAreas) {
        Controllers::LimbAreaController* area = handle.Get();
        if (!area) continue;
        area->Load();
        if (!area->ShowLimb()) continue;
        if (FightButton* button = _fightButton.Get()) button->HandleOnDroppedItem();
    }
}

}  // namespace Velmora::Lobby
