// An enemy that attacks at range: attack timing, damage, reach and its own random generator.
#pragma once

#include "game/authorings/DamageDealerAuthoring.h"

namespace Velmora::Authorings {

class RangeDamageAuthoring final : public DamageDealerAuthoring {};

class RangeDamageBaker final : public DamageDealerBaker<RangeDamageAuthoring, Components::RangeAttackerTag> {};

}  // namespace Velmora::Authorings
