// SkillHandOvers: what the skill systems hold for the fight they were handed it in. A pick's record
// waits in its system until the next update that can apply it (the buffs and the guardian wait for
// a player), and the defender ring's positions wait for guards; neither may reach the next fight.
// Clear drops them all; the session calls it when the fight's scene unloads.
#pragma once

#include "engine/ecs/World.h"

namespace Velmora::Systems {

struct SkillHandOvers {
    static void Clear(Ecs::World& world);
};

}  // namespace Velmora::Systems
