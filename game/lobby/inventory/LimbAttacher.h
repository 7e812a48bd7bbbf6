// LimbAttacher: mirrors the character slots onto the character's limb areas. From its creation
// until Dispose, every limb put on a character slot is shown on the slot's area and saved in the
// area's record (what the fight builds its limbs from); every limb taken off is removed and its
// area's record deleted.
#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace Velmora::Slots {
class CharacterSlotController;
}

namespace Velmora::Inventory {

class LimbAttacher {
public:
    LimbAttacher();
    ~LimbAttacher();
    LimbAttacher(const LimbAttacher&) = delete;
    LimbAttacher& operator=(const LimbAttacher&) = delete;

    // Forgets the shown limbs and stops listening; safe to call twice.
    void Dispose();
    // The limb shown for a slot, or null.
    Scenes::SceneObject* AttachedLimb(const Slots::CharacterSlotController& slot) const;

private:
    static uint64_t IdOf(const Slots::CharacterSlotController& slot);
    void OnDroppedItem(Slots::CharacterSlotController& slot);
    void OnUnDroppedItem(Slots::CharacterSlotController& slot);

    // By the slot's identity number.
    std::map<uint64_t, Scenes::Handle<Scenes::SceneObject>> _attachedLimb;
    bool _listening = false;
};

}  // namespace Velmora::Inventory
