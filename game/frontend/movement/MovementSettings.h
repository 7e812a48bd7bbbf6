// Movement tuning, filled in by designers. DampingFactor is kept for the data but nothing reads it.
#pragma once

namespace Velmora::Movements {

struct MovementSettings {
    float Speed = 0.0f;
    float MaxVelocity = 0.0f;
    float DampingFactor = 0.0f;
    float MaxForce = 0.0f;
    float ForceMultiplierDefault = 0.0f;
    float TorqueMultiplierDefault = 0.0f;
};

// The player's movement data asset. SpeedBuff is written by the movement speed skill.
class PlayerMovementSettings {
public:
    Movements::MovementSettings MovementSettings;
    float SpeedBuff = 0.0f;

    float TotalSpeed() const { return MovementSettings.Speed + SpeedBuff; }
};

}  // namespace Velmora::Movements
