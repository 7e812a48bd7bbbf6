// InventoryManager: the lobby's owner of the inventory. Before the lobby's first frame it starts
// the limb mirror and restores every slot from its record; disabling it stops the mirror.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/lobby/inventory/LimbAttacher.h"
#include "game/lobby/inventory/OldItemAttach.h"

namespace Velmora::Inventory {

class InventoryManager final : public Scenes::Component {
public:
    OldItemAttach oldItemAttach;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    std::unique_ptr<LimbAttacher> _limbAttacher;
};

// The check scene files run on an inventory manager: throws FieldError naming the field.
void CheckInventoryManager(const InventoryManager& manager);

}  // namespace Velmora::Inventory
