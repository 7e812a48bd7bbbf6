// Registers the game's authoring components with their bakers (and, as scenes grow, the types
// that scene files may name). Called once at start-up by the app and by tests.
#pragma once

namespace Velmora {

void RegisterGameTypes();

// One per area, each in its own file; RegisterGameTypes calls them once.
void RegisterEngineAuthorings();     // navigation agents, colliders, animation control
void RegisterCombatAuthorings();     // shared combat, player, enemy and spawner data
void RegisterLimbAndDropAuthorings();  // limbs, projectiles, collectables, drop tables, skills

}  // namespace Velmora
