// LimbStatsController: the bars that sum the health, damage and move speed the limbs on the
// character give. It follows every put-on and take-off of a character slot while enabled (the
// restore of the lobby puts every saved limb on again), so a merge on the character (the old
// level off, the new one on, the other icon off) leaves the sums right.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Slider.h"

namespace Velmora::Slots {
class CharacterSlotController;
}

namespace Velmora::Lobby {

class LimbStatsController final : public Scenes::Component {
public:
    Scenes::Handle<Ui::Slider> healthSlider;
    Scenes::Handle<Ui::Slider> damageSlider;
    Scenes::Handle<Ui::Slider> speedSlider;

    float HealthValue() const { return _healthValue; }
    float DamageValue() const { return _damageValue; }
    float SpeedValue() const { return _speedValue; }
    int32_t AttachedLimbCount() const { return _attachedLimbCount; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleOnDroppedItem(Slots::CharacterSlotController& slot);
    void HandleOnUnDroppedItem(Slots::CharacterSlotController& slot);
    // Adds `sign` times the stats of the slot's current item.
    void Add(const Slots::CharacterSlotController& slot, float sign);
    void ShowSums();

    float _healthValue = 0.0f;
    float _damageValue = 0.0f;
    float _speedValue = 0.0f;
    int32_t _attachedLimbCount = 0;
};

}  // namespace Velmora::Lobby
