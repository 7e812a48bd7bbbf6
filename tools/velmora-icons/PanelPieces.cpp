/*
 * Holds the fixed list of panel cards, built on first call.
 */
#include "tools/velmora-icons/PanelPieces.h"

namespace Velmora::Icons {

// The switch's corner, 45, is half its height, so its ends are half circles.
const std::vector<PanelPiece>& PanelPieces() {
    static const std::vector<PanelPiece> pieces = {
        {"Panel/SlotFrame", 400, 560, 36.0f},
        {"Panel/SlotCard", 384, 544, 28.0f},
        {"Panel/SettingsWindow", 720, 560, 40.0f},
        {"Panel/Switch", 200, 90, 45.0f},
        {"Panel/SquareButton", 110, 110, 26.0f},
        {"Panel/WideButton", 300, 90, 30.0f},
    };
    return pieces;
}

}  // namespace Velmora::Icons
