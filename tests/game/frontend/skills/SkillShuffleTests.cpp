// The level-up offer: distinct skills per offer, a fixed seed giving the same offers, retirement
// once a skill has been offered at the retirement level, and a pool that runs dry.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Errors.h"
#include "game/frontend/skills/SkillShuffleController.h"

namespace {

using namespace Velmora;
using Abstracts::Controllers::ISkillController;
using Skills::SkillShuffleController;

// A skill of its own class (the shuffle tells skills apart by class), at a level the test sets.
template <int Kind>
class StubSkill final : public ISkillController {
public:
    int32_t GetLevel() const override { return Level; }
    void ResetSkill() override { Level = 0; }
    // Nothing caps the level, so a test can push a stub to the retirement level or past it.
    void ApplyEffect() override { ++Level; }
    // The name is the Kind number, which lets Names turn an offer into text that compares across
    // controllers.
    Skills::SkillCanvasData GetCanvasData(int32_t) const override { return {std::to_string(Kind), "", ""}; }
    int32_t Level = 0;
};

// Each test starts from eleven stubs of eleven classes, all at level 0 and stored in Kind order,
// so skills[3] is the stub of Kind 3.
class SkillShuffle : public ::testing::Test {
protected:
    SkillShuffle() {
        Add<0>(), Add<1>(), Add<2>(), Add<3>(), Add<4>(), Add<5>(), Add<6>(), Add<7>(), Add<8>(), Add<9>(), Add<10>();
    }
    template <int Kind>
    ISkillController* Add() {
        // The unique_ptr in owned keeps the stub alive, while skills holds the plain pointer the
        // controllers take. A test may call this again for a Kind that already exists, which
        // appends a second object of the same class.
        auto skill = std::make_unique<StubSkill<Kind>>();
        ISkillController* raw = skill.get();
        owned.push_back(std::move(skill));
        skills.push_back(raw);
        return raw;
    }
    // Levels only go up here: a skill already at or above the wanted level is left as it is.
    static void SetLevel(ISkillController* skill, int level) {
        while (skill->GetLevel() < level) skill->ApplyEffect();
    }
    static std::vector<std::string> Names(const std::vector<ISkillController*>& offer) {
        std::vector<std::string> names;
        for (const ISkillController* skill : offer) names.push_back(skill->GetCanvasData(0).Name);
        return names;
    }

    std::vector<std::unique_ptr<ISkillController>> owned;
    std::vector<ISkillController*> skills;
};

TEST_F(SkillShuffle, OffersDifferentSkillsAndTheSameOnesForTheSameSeed) {
    // All three controllers work on the same stubs, and no level changes during the test, so the
    // seed is the only difference between them.
    SkillShuffleController first(skills, 5, 42), second(skills, 5, 42), other(skills, 5, 43);
    std::vector<std::vector<std::string>> firstOffers, secondOffers, otherOffers;
    for (int round = 0; round < 20; ++round) {
        const auto offer = first.Shuffle(3);
        ASSERT_EQ(offer.size(), 3u);
        EXPECT_EQ(std::set<ISkillController*>(offer.begin(), offer.end()).size(), 3u) << "no skill twice in one offer";
        firstOffers.push_back(Names(offer));
        secondOffers.push_back(Names(second.Shuffle(3)));
        otherOffers.push_back(Names(other.Shuffle(3)));
    }
    EXPECT_EQ(firstOffers, secondOffers);
    // The whole run of twenty offers is compared, so a single offer that happens to match under
    // both seeds does not fail the test.
    EXPECT_NE(firstOffers, otherOffers);
}

TEST_F(SkillShuffle, ASkillOfferedAtTheRetirementLevelLeavesThePoolPickedOrNot) {
    // Two skills only, so each offer holds both.
    std::vector<ISkillController*> two = {skills[0], skills[1]};
    // One skill sits just below the retirement level of 5 and one exactly on it, so a single offer
    // shows both outcomes.
    SetLevel(skills[0], 4);
    SetLevel(skills[1], 5);
    SkillShuffleController shuffle(two, 5, 7);

    EXPECT_EQ(shuffle.Shuffle(3).size(), 2u) << "fewer skills left than slots: a shorter offer";
    EXPECT_EQ(shuffle.UsageCount(skills[0]), 4) << "the count is the level the skill held when offered";
    EXPECT_EQ(shuffle.AvailableItems(), std::vector<ISkillController*>{skills[0]}) << "level 5, offered once, is gone";

    skills[0]->ApplyEffect();  // picked at level 4: its next offer is its last
    EXPECT_EQ(shuffle.Shuffle(3), std::vector<ISkillController*>{skills[0]});
    EXPECT_FALSE(shuffle.HasItemsLeft());
    // A try block instead of EXPECT_THROW lets the message be checked too; ADD_FAILURE covers the
    // case where nothing is thrown.
    try {
        shuffle.Shuffle(3);
        ADD_FAILURE() << "shuffled an empty pool";
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "No items left to shuffle.");
    }
}

TEST_F(SkillShuffle, ASkillPassedOverBelowTheRetirementLevelStaysInThePool) {
    SetLevel(skills[3], 4);
    SkillShuffleController shuffle(skills, 5, 11);
    int offered = 0;
    // The comparison adds 1 for each appearance. Forty offers of three give 120 places for eleven
    // skills, so an even draw brings this one up about eleven times.
    for (int round = 0; round < 40; ++round)
        for (ISkillController* skill : shuffle.Shuffle(3)) offered += skill == skills[3];
    EXPECT_GT(offered, 1) << "offered again and again at level 4";
    EXPECT_EQ(shuffle.AvailableItems().size(), skills.size());
}

TEST_F(SkillShuffle, TwoSkillsOfOneClassNeverShareAnOffer) {
    // Add also appends the new stub to skills, but at the end, so skills[0] is still the fixture's
    // own Kind 0. The pool is then two of Kind 0 and one of Kind 1: three are asked for, yet an
    // offer can hold only two.
    std::vector<ISkillController*> twins = {Add<0>(), skills[0], skills[1]};
    SkillShuffleController shuffle(twins, 5, 3);
    for (int round = 0; round < 20; ++round) {
        const auto offer = shuffle.Shuffle(3);
        ASSERT_EQ(offer.size(), 2u);
        // Dereferencing makes typeid report the object's real class rather than the interface.
        EXPECT_NE(typeid(*offer[0]), typeid(*offer[1]));
    }
}

}  // namespace
