/*
 * Carries an icon from press to release. OnPointerDown notes the time, place and parent;
 * OnBeginDrag lifts the icon under _container, OnDrag keeps its pivot at the pointer, and
 * OnEndDrag settles it under _lastParent. A slot that accepts the icon calls Dropped, which sets
 * _isDropped; this has to happen before OnEndDrag, or the icon returns to its old parent. The
 * pictures, limb object and stats come from the asset's entry for the current level.
 */
#include "game/lobby/slots/ItemController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "game/frontend/sound/SoundManager.h"
#include "game/lobby/slots/SlotBase.h"

namespace Velmora::Slots {

namespace {

constexpr float DraggedAlpha = 0.6f;
// How far (window pixels) an icon may have moved between press and release for a tap.
constexpr float TapSlack = 0.1f;

void SetPicture(Ui::Image* image, const std::string& path) {
    if (!image) return;
    image->Sprite = path;
    image->SetSprite(nullptr);
}

}  // namespace

void ItemController::OnCreate() {
    if (rectTransform.IsEmpty()) rectTransform = Owner().GetComponent<Ui::RectTransform>();
    if (canvasGroup.IsEmpty()) canvasGroup = Owner().GetComponent<Ui::CanvasGroup>();
}

Enums::LimbLevel ItemController::LimbLevel() const {
    const Inventory::InventoryItemData* data = ItemData.Get();
    return data ? data->LimbLevel() : Enums::LimbLevel::NONE;
}

Enums::LimbType ItemController::LimbType() const {
    const Inventory::InventoryItemData* data = ItemData.Get();
    return data ? data->LimbType() : Enums::LimbType::NONE;
}

std::string ItemController::Path() const {
    const Inventory::InventoryItemData* data = ItemData.Get();
    return data ? data->Path() : std::string();
}

void ItemController::ItemInitialize(std::shared_ptr<Inventory::InventoryItemData> item, int32_t level, Ui::RectTransform* container) {
    // Set before SetItemLevel, which takes the pictures from this asset.
    ItemData = Scenes::AssetRef<Inventory::InventoryItemData>::Of(std::move(item));
    _container = container;
    SetItemLevel(level);
}

void ItemController::SetItemLevel(int32_t level) {
    // The level is stored even without an asset or a matching entry; the item picture then stays
    // as it was, and GetLimbObject and GetStatsData return null.
    _itemLevel = level;
    const Inventory::InventoryItemData* data = ItemData.Get();
    if (!data) return;
    if (const Inventory::ItemLevelData* entry = data->GetItemLevelData(level)) SetPicture(itmeImage.Get(), entry->LimbSprite());
    SetPicture(itmeBackgroundImage.Get(), data->BackgroundSprite());
}

const Scenes::TemplateRef* ItemController::GetLimbObject() const {
    const Inventory::InventoryItemData* data = ItemData.Get();
    const Inventory::ItemLevelData* entry = data ? data->GetItemLevelData(_itemLevel) : nullptr;
    return entry ? &entry->LimbObject() : nullptr;
}

const DataContainers::LimbStatsData* ItemController::GetStatsData() const {
    const Inventory::InventoryItemData* data = ItemData.Get();
    const Inventory::ItemLevelData* entry = data ? data->GetItemLevelData(_itemLevel) : nullptr;
    return entry ? entry->LimbStatsData() : nullptr;
}

void ItemController::Dropped(SlotBase& slot, bool isUndrop) {
    // Has to run before the assignment below, while _currentSlotBase still names the old slot.
    // SlotBase::Dropped passes false, since it has dealt with the old slot itself.
    if (isUndrop) UnDropped();
    _currentSlotBase = &slot;
    _isDropped = true;
}

// The slot is told, but _currentSlotBase keeps naming it until the next drop.
void ItemController::UnDropped() {
    if (SlotBase* slot = CurrentSlotBase()) slot->UnDropped();
}

float3 ItemController::ScreenCentre() const {
    const Ui::RectTransform* rect = rectTransform.Get();
    if (!rect) return float3(0.0f);
    const Render::Rect2D screen = rect->ScreenRect();
    // The pivot counts up from the bottom while window pixels count down from the top, hence 1 -
    // Pivot.y: a rect at Y 100, 80 high, with Pivot.y 0.25 gives 100 + 0.75 * 80 = 160.
    return {screen.X + rect->Pivot.x * screen.Width, screen.Y + (1.0f - rect->Pivot.y) * screen.Height, 0.0f};
}

void ItemController::OnPointerDown(Ui::PointerEventData&) {
    _lastParent = GetTransform().Parent() ? &GetTransform().Parent()->Owner() : nullptr;
    _downBeginTime = Runtime().Time().UnscaledTime;
    _beginDragPosition = ScreenCentre();
}

void ItemController::OnBeginDrag(Ui::PointerEventData&) {
    if (Sounds::SoundManager* sound = Sounds::SoundManager::Instance()) sound->Play(Enums::SoundType::UILimbSelect);
    if (Ui::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(DraggedAlpha);
        group->SetBlocksRaycasts(false);
    }
    // Taken before the icon moves under _container, or it would later settle there instead of in
    // its slot.
    _lastParent = GetTransform().Parent() ? &GetTransform().Parent()->Owner() : nullptr;
    if (Ui::RectTransform* container = _container.Get()) {
        // Measured before SetParent, which with false keeps the local values and so shifts the
        // icon on screen; FollowTo then puts the pivot back on this pixel.
        const float3 at = ScreenCentre();
        GetTransform().SetParent(&container->GetTransform(), false);
        if (Ui::RectTransform* rect = rectTransform.Get()) rect->SetAsLastSibling();
        FollowTo(float2(at.x, at.y));
    } else if (Ui::RectTransform* rect = rectTransform.Get()) {
        rect->SetAsLastSibling();
    }
    // Clears the flag left by an earlier drop, so a drag that ends on no slot goes back to where
    // it began.
    _isDropped = false;
}

void ItemController::OnDrag(Ui::PointerEventData& data) { FollowTo(data.Position); }

void ItemController::FollowTo(float2 pixels) {
    Ui::RectTransform* rect = rectTransform.Get();
    Ui::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    if (!parent) return;
    const float3 at = ScreenCentre();
    // Both points go through the same conversion, so only their difference counts and the anchors
    // do not matter: anchored x 10, pivot at local 40 and pointer at local 55 give 10 + 55 - 40 =
    // 25.
    rect->SetAnchoredPosition(rect->GetAnchoredPosition() + parent->ScreenToLocal(pixels) - parent->ScreenToLocal(float2(at.x, at.y)));
}

void ItemController::OnEndDrag(Ui::PointerEventData&) {
    // An accepted drop has already put the icon under its new slot, so that parent replaces the
    // remembered one.
    if (_isDropped) _lastParent = GetTransform().Parent() ? &GetTransform().Parent()->Owner() : nullptr;
    Settle();
}

void ItemController::OnPointerUp(Ui::PointerEventData&) {
    // Unscaled time keeps the limit in real seconds whatever the game's time scale. A press of
    // 0.15 s that moved 0.05 pixels is a tap; one of 0.25 s, or one that moved 5 pixels, is not.
    const bool quick = Runtime().Time().UnscaledTime - _downBeginTime <= HOLD_TIME;
    const bool still = glm::length(ScreenCentre() - _beginDragPosition) < TapSlack;
    if (!quick || !still) return;
    Tapped.Invoke(*this);
    Settle();
}

// Ends both a drag and a tap. If the remembered parent is gone, the icon stays under its present
// one but is still centred and made opaque.
void ItemController::Settle() {
    if (Scenes::SceneObject* parent = _lastParent.Get()) GetTransform().SetParent(&parent->GetTransform(), false);
    GetTransform().LocalPosition = float3(0.0f);
    if (Ui::RectTransform* rect = rectTransform.Get()) rect->SetAnchoredPosition(float2(0.0f));
    if (Ui::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(1.0f);
        group->SetBlocksRaycasts(true);
    }
}

}  // namespace Velmora::Slots
