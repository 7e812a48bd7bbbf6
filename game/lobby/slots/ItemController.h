// ItemController: an item icon the player drags between slots, drops on another icon to swap or
// merge, and taps to see the item. While dragged it lies under _container, drawn over every slot,
// and lets pointers through so the drop reaches what lies under it. A press released within
// HOLD_TIME without moving is a tap, told to Tapped (the information panel listens).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/enums/LimbLevel.h"
#include "game/enums/LimbType.h"
#include "game/lobby/inventory/InventoryItemData.h"

namespace Velmora::Slots {

class SlotBase;

class ItemController final : public Scenes::Component,
                             public Ui::IPointerDownHandler,
                             public Ui::IPointerUpHandler,
                             public Ui::IBeginDragHandler,
                             public Ui::IDragHandler,
                             public Ui::IEndDragHandler {
public:
    static constexpr double HOLD_TIME = 0.2;  // seconds, inclusive
    static inline Core::Event<ItemController&> Tapped;

    Scenes::Handle<Ui::Image> itmeBackgroundImage;
    Scenes::Handle<Ui::Image> itmeImage;
    Scenes::Handle<Ui::RectTransform> rectTransform;
    Scenes::Handle<Ui::CanvasGroup> canvasGroup;
    Scenes::AssetRef<Inventory::InventoryItemData> ItemData;

    SlotBase* CurrentSlotBase() const { return _currentSlotBase.Get(); }
    int32_t ItemLevel() const { return _itemLevel; }
    Enums::LimbLevel LimbLevel() const;
    Enums::LimbType LimbType() const;
    // The asset's Path; empty without an asset.
    std::string Path() const;
    bool IsDropped() const { return _isDropped; }

    void ItemInitialize(std::shared_ptr<Inventory::InventoryItemData> item, int32_t level, Ui::RectTransform* container);
    void SetItemLevel(int32_t level);
    // The level entry's limb object and stats, or null without one.
    const Scenes::TemplateRef* GetLimbObject() const;
    const DataContainers::LimbStatsData* GetStatsData() const;
    void Dropped(SlotBase& slot, bool isUndrop);
    void UnDropped();

    void OnCreate() override;
    void OnPointerDown(Ui::PointerEventData& data) override;
    void OnPointerUp(Ui::PointerEventData& data) override;
    void OnBeginDrag(Ui::PointerEventData& data) override;
    void OnDrag(Ui::PointerEventData& data) override;
    void OnEndDrag(Ui::PointerEventData& data) override;

private:
    // Back under the remembered parent, centred, opaque and hit by pointers again.
    void Settle();
    // Where the pivot is, in window pixels.
    float3 ScreenCentre() const;
    // Moves the icon so that its pivot lies at the window pixel.
    void FollowTo(float2 pixels);

    Scenes::Handle<Ui::RectTransform> _container;
    Scenes::Handle<Scenes::SceneObject> _lastParent;
    bool _isDropped = false;
    double _downBeginTime = 0.0;
    float3 _beginDragPosition{0.0f};
    Scenes::Handle<SlotBase> _currentSlotBase;
    int32_t _itemLevel = 1;
};

}  // namespace Velmora::Slots
