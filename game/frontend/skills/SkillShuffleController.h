// SkillShuffleController: draws each level-up's offer at random and retires skills levelled far
// enough. A draw walks the skills still eligible in a fresh random order (each gets a new 128-bit
// key and they are sorted by it) and takes the first whose class the offer does not hold yet;
// every skill taken has its usage set to its current level, and one offered at the retirement
// level or above leaves the pool for good, whether it is then picked or not. So an offer holds
// as many skills as asked while enough are left, fewer otherwise, and a skill can be picked at
// most maxUsagePerItem + 1 times.
//
// The keys come from a generator seeded at construction, so a fixed seed gives the same offers
// for the same picks. The skills must outlive the shuffler. Main thread only.
#pragma once

#include <cstdint>
#include <random>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "game/frontend/skills/ISkillShuffleController.h"

namespace Velmora::Skills {

class SkillShuffleController final : public Abstracts::Skills::ISkillShuffleController {
public:
    static constexpr const char* NoItemsLeft = "No items left to shuffle.";

    SkillShuffleController(std::vector<Abstracts::Controllers::ISkillController*> items, int32_t maxUsagePerItem, uint64_t seed);

    std::vector<Abstracts::Controllers::ISkillController*> Shuffle(int32_t count) override;
    bool HasItemsLeft() const override { return !availableItems.empty(); }

    const std::vector<Abstracts::Controllers::ISkillController*>& AvailableItems() const { return availableItems; }
    // The level a skill held when it was last offered (0 before its first offer).
    int32_t UsageCount(const Abstracts::Controllers::ISkillController* item) const;

private:
    // One pass: the first skill, in a fresh random order, whose class is not in `chosen`.
    Abstracts::Controllers::ISkillController* Draw(const std::vector<const std::type_info*>& chosen);

    std::vector<Abstracts::Controllers::ISkillController*> availableItems;
    std::unordered_map<const Abstracts::Controllers::ISkillController*, int32_t> itemUsageCount;
    int32_t maxUsagePerItem;
    std::mt19937_64 _random;
};

}  // namespace Velmora::Skills
