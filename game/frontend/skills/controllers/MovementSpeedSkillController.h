// MovementSpeedSkillController: the movement speed skill. It writes the player's movement settings
// asset: SpeedBuff 0 when it is created, and the level's power (BuffPowerPercent) on each pick, so
// a pick replaces the bonus rather than adding to it. Without the asset a pick reaches nothing
// (logged) and the level stays.
#pragma once

#include "engine/scene/AssetRef.h"
#include "game/frontend/movement/MovementSettings.h"
#include "game/frontend/skills/controllers/SkillControllerBase.h"

namespace Velmora::Controllers {

class MovementSpeedSkillController final : public BuffSkillControllerBase {
public:
    Scenes::AssetRef<Movements::PlayerMovementSettings> movementSettings;

protected:
    void InitializeSystemClass() override;
    bool UpgradeSystemData() override;
};

}  // namespace Velmora::Controllers
