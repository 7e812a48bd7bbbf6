// ThreeValueDataModel: what the guardian skill's controller hands its system on a pick. SkillLevel
// is the level before the pick (0 for the first), as a float; it picks the guardian template.
#pragma once

namespace Velmora::Systems {

struct ThreeValueDataModel {
    float SkillLevel = 0;
    float RangeValue = 0;
    float TimeValue = 0;  // seconds between strikes
    float DamageValue = 0;
};

}  // namespace Velmora::Systems
