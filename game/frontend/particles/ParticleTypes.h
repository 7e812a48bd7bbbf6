// Registers the fight's pooled effects for scene, template and data files: the effect objects,
// their movement strategies, the two factories with their entries, the two managers and the
// level-up handler.
#pragma once

namespace Velmora::Particles {

void RegisterParticleTypes();

}  // namespace Velmora::Particles
