// The plain pieces the skill and settings panels are built from: white rounded cards that images
// tint, drawn at the size they are shown so their corners stay round (pictures are stretched, not
// sliced).
#pragma once

#include <string>
#include <vector>

namespace Velmora::Icons {

struct PanelPiece {
    std::string Name;  // as the scene's images name it, below Sprites/
    int Width;
    int Height;
    float Corner;  // pixels
};

const std::vector<PanelPiece>& PanelPieces();

}  // namespace Velmora::Icons
