#include "tools/velmora-icons/PanelPieces.h"

namespace Velmora::Icons {

const std::vector<PanelPiece>& PanelPieces() {
    static const std::vector<PanelPiece> pieces = {
        {"Panel/SlotFrame", 400, 560, 36.0f},
        {"Panel/SlotCard", 384, 544, 28.0f},
    };
    return pieces;
}

}  // namespace Velmora::Icons
