// CharacterSlotAreaDesigner: a layout command for the lobby's character slots: ArrangeInCircle
// spreads slotRectTransforms evenly on a circle of `radius` around their parent's anchor, the first
// to the right, going anticlockwise.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Lobby {

class CharacterSlotAreaDesigner final : public Scenes::Component {
public:
    std::vector<Scenes::Handle<Ui::RectTransform>> slotRectTransforms;
    float radius = 0.0f;

    void ArrangeInCircle();
};

}  // namespace Velmora::Lobby
