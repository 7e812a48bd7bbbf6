// An enemy that attacks in melee: attack timing, damage, reach and its own random generator.
#pragma once

#include "game/authorings/DamageDealerAuthoring.h"

namespace Velmora::Authorings {

class MeleeDamageAuthoring final : public DamageDealerAuthoring {};

class MeleeDamageBaker final : public DamageDealerBaker<MeleeDamageAuthoring, Components::MeleeAttackerTag> {};

}  // namespace Velmora::Authorings
