// OneValueDataModel: what a buff skill's controller hands its system on a pick: the picked
// level's power (damage added, health added, or the magnet's new pick-up range).
#pragma once

namespace Velmora::Systems {

struct OneValueDataModel {
    float LevelValue = 0;
};

}  // namespace Velmora::Systems
