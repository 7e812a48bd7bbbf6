// SlotPriceUpdater: shows its locker's slot price on the locked slot's tag once the lobby starts,
// and lays the tag out again at once for the new text.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/lobby/purchase/SlotLocker.h"

namespace Velmora::Purchase {

class SlotPriceUpdater final : public Scenes::Component {
public:
    Scenes::Handle<Ui::RectTransform> rectTransform;
    Scenes::Handle<Ui::Text> text;
    Scenes::Handle<SlotLocker> slotLocker;

    void OnStart() override;
};

// The check scene files run on the label: throws FieldError naming the missing field.
void CheckSlotPriceUpdater(const SlotPriceUpdater& updater);

}  // namespace Velmora::Purchase
