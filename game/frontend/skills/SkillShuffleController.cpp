/*
 * Builds an offer pass by pass: Shuffle keeps the classes chosen so far, and Draw returns a skill
 * outside them or null. The pool only ever shrinks, and only within Shuffle. Eligibility rests on
 * the level read from the skill itself; the usage map just records that level for UsageCount.
 */
#include "game/frontend/skills/SkillShuffleController.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "engine/core/Errors.h"

namespace Velmora::Skills {

using Abstracts::Controllers::ISkillController;

SkillShuffleController::SkillShuffleController(std::vector<ISkillController*> items, int32_t maxUsagePerItem, uint64_t seed)
    : availableItems(std::move(items)), maxUsagePerItem(maxUsagePerItem), _random(seed) {
    // Reads the member because the parameter has been moved from by now.
    for (ISkillController* item : availableItems) itemUsageCount[item] = 0;
}

int32_t SkillShuffleController::UsageCount(const ISkillController* item) const {
    const auto found = itemUsageCount.find(item);
    return found == itemUsageCount.end() ? 0 : found->second;
}

ISkillController* SkillShuffleController::Draw(const std::vector<const std::type_info*>& chosen) {
    struct Keyed {
        uint64_t High, Low;
        ISkillController* Item;
    };
    std::vector<Keyed> order;
    order.reserve(availableItems.size());
    // Each item takes two numbers from the generator, so one draw over 6 skills uses 12. With a
    // fixed seed, the offers therefore also depend on the size of the pool.
    for (ISkillController* item : availableItems) {
        const uint64_t high = _random();
        order.push_back({high, _random(), item});
    }
    std::sort(order.begin(), order.end(), [](const Keyed& a, const Keyed& b) { return a.High != b.High ? a.High < b.High : a.Low < b.Low; });
    for (const Keyed& keyed : order) {
        // Dereferencing yields the controller's concrete class, so two objects of one class count
        // as the same skill.
        const std::type_info& type = typeid(*keyed.Item);
        if (std::none_of(chosen.begin(), chosen.end(), [&](const std::type_info* c) { return *c == type; })) return keyed.Item;
    }
    return nullptr;
}

std::vector<ISkillController*> SkillShuffleController::Shuffle(int32_t count) {
    if (availableItems.empty()) throw Core::InvalidOperationException(NoItemsLeft);
    std::vector<ISkillController*> result;
    std::vector<const std::type_info*> chosen;
    for (int32_t pass = 0; pass < count; ++pass) {
        if (availableItems.empty()) break;
        ISkillController* item = Draw(chosen);
        // Null means that each skill left is of a class already chosen. A pool of two skills of
        // one class thus gives an offer of 1, even when 3 are asked for.
        if (!item) continue;
        const int32_t usage = item->GetLevel();
        itemUsageCount[item] = usage;
        result.push_back(item);
        chosen.push_back(&typeid(*item));
        // With a limit of 5, a skill drawn at level 4 stays in the pool, while one drawn at level
        // 5 leaves it but remains in this offer.
        if (usage >= maxUsagePerItem) std::erase(availableItems, item);
    }
    return result;
}

}  // namespace Velmora::Skills
