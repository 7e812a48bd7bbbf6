/*
 * Turns each slot's index into an angle and writes the matching anchored position.
 */
#include "game/lobby/character/CharacterSlotAreaDesigner.h"

#include <cmath>
#include <numbers>

namespace Velmora::Lobby {

void CharacterSlotAreaDesigner::ArrangeInCircle() {
    const std::size_t count = slotRectTransforms.size();
    for (std::size_t i = 0; i < count; ++i) {
        Ui::RectTransform* slot = slotRectTransforms[i].Get();
        if (!slot) continue;
        // Empty handles still count, leaving a gap: of four slots, index 1 sits at 90 degrees.
        const float angle = 2.0f * std::numbers::pi_v<float> / float(count) * float(i);
        slot->SetAnchoredPosition({std::cos(angle) * radius, std::sin(angle) * radius});
    }
}

}  // namespace Velmora::Lobby
