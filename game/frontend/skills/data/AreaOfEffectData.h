// AreaOfEffectData: the area of one level of a damage skill. Only AreaRadius reaches the fight;
// the other two describe the area for designers and effects.
#pragma once

namespace Velmora::Skills {

struct AreaOfEffectData {
    float DamagePerSecond = 0.0f;
    float AreaRadius = 0.0f;
    float Duration = 0.0f;
};

}  // namespace Velmora::Skills
