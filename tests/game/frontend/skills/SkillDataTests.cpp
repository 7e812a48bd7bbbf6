// The skill-data assets: how a level picks an entry of each array, what GetData and GetCanvasData
// give and how they fail, what the load refuses, and the game's own eleven assets.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/AssetError.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Sprites.h"
#include "game/GameTypes.h"
#include "game/frontend/skills/data/AreaOfEffectDamageData.h"
#include "game/frontend/skills/data/BasicSkillTypeData.h"
#include "game/frontend/skills/data/BuffSkillTypeData.h"
#include "game/frontend/skills/data/DamageOverTimeSkillTypeData.h"
#include "game/frontend/skills/data/SkillBuffData.h"
#include "game/frontend/skills/data/SkillDamageData.h"
#include "game/frontend/skills/data/TimedEffectData.h"
#include "tests/game/TempAssetRoot.h"

namespace {

using namespace Velmora;
using namespace Velmora::Skills;

using BuffFamily = std::tuple<SkillBuffComponent, const DisposableEffectData*, const SelfEffectData*>;
using DamageFamily = std::tuple<SkillDamageComponent, TimedEffectComponent, AreaOfEffectData>;

// Callers name the abstract type themselves, as in Made<AbstractSkillEffectData>(buffs), so the
// pointer is converted to the base before it is wrapped and fits the field it is assigned to.
template <class T>
Scenes::AssetRef<T> Made(std::shared_ptr<T> asset) {
    return Scenes::AssetRef<T>::Of(std::move(asset));
}

// A buff skill whose n entries give BuffPowerPercent 10, 20, 30, ...
BuffSkillTypeData BuffSkill(int entries) {
    auto buffs = std::make_shared<SkillBuffData>();
    for (int i = 0; i < entries; ++i) buffs->permamentBuffComponent.push_back({Enums::BuffType::Health, 10.0f * float(i + 1)});
    BuffSkillTypeData data;
    data.StatusData = Made<AbstractSkillEffectData>(buffs);
    // The duration and effect-type assets carry no numbers for a buff skill, so they have no
    // entries to fill. GetData hands out pointers to them.
    data.DurationData = Made<AbstractSkillDurationData>(std::make_shared<DisposableEffectData>());
    data.EffectTypeData = Made<AbstractSkillUsingTypeData>(std::make_shared<SelfEffectData>());
    return data;
}

// A damage skill with `damage`, `timed` and `area` entries; entry i of each carries i + 1.
DamageOverTimeSkillTypeData DamageSkill(int damage, int timed, int area) {
    auto hits = std::make_shared<SkillDamageData>();
    // Damage and target count both follow the entry's number: entry 2 has damage 3 and three
    // targets, so a value read back tells which entry it came from.
    for (int i = 0; i < damage; ++i) hits->skillDamageComponents.push_back({float(i + 1), i + 1});
    auto timing = std::make_shared<TimedEffectData>();
    for (int i = 0; i < timed; ++i) timing->timedEffectComponents.push_back({float(i + 1), float(i + 1)});
    auto areas = std::make_shared<AreaOfEffectDamageData>();
    // Only the middle one of the three fields is set; it is the AreaRadius that the tests read.
    for (int i = 0; i < area; ++i) areas->areaOfEffectDatas.push_back({0.0f, float(i + 1), 0.0f});
    DamageOverTimeSkillTypeData data;
    data.StatusData = Made<AbstractSkillEffectData>(hits);
    data.DurationData = Made<AbstractSkillDurationData>(timing);
    data.EffectTypeData = Made<AbstractSkillUsingTypeData>(areas);
    return data;
}

// Each text ends in its own index, counted from 0: Numbered("icon", 5) runs from icon0 to icon4,
// so a result shows which entry was taken.
std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.push_back(prefix + std::to_string(i));
    return texts;
}

TEST(SkillData, ALevelReadsItsEntryThenTheLastOneAndANegativeLevelTheFirst) {
    const BuffSkillTypeData data = BuffSkill(3);
    struct Case {
        int level;
        float power;
    };
    // Three entries have the indexes 0 to 2. Levels 3 to 5 stay on index 2, which gives 30, and -1
    // is raised to index 0, which gives 10.
    for (const Case c : {Case{0, 10}, Case{1, 20}, Case{2, 30}, Case{3, 30}, Case{4, 30}, Case{5, 30}, Case{-1, 10}}) {
        const auto [buff, duration, self] = data.GetData<SkillBuffComponent, const DisposableEffectData*, const SelfEffectData*>(c.level);
        EXPECT_EQ(buff.BuffPowerPercent, c.power) << "level " << c.level;
        // Pointers are compared, not contents: the caller must get the assets that the skill
        // refers to and no copies.
        EXPECT_EQ(duration, data.DurationData.Get()) << "the marker assets themselves";
        EXPECT_EQ(self, data.EffectTypeData.Get());
    }
    // The level comes first here and the length second: level 7 of 5 entries ends at index 4.
    EXPECT_EQ(data.LevelToIndex(7, 5), 4);
    EXPECT_EQ(data.LevelToIndex(-3, 5), 0);
    // The same clamp with its arguments the other way round, length first. The result shows the
    // order: level 7 of 5 entries gives 4, whereas level 5 of 7 entries would give 5.
    EXPECT_EQ(data.GetIndexLevel(5, 7), 4);
    EXPECT_EQ(data.GetIndexLevel(5, -1), 0);
}

TEST(SkillData, EveryTextArrayIsClampedByItsOwnLength) {
    BuffSkillTypeData data = BuffSkill(1);
    // Three different lengths, so that a clamp by the wrong array's length shows up in at least
    // one of the texts.
    data.SkillIcon = Numbered("icon", 5);
    data.SkillName = Numbered("name", 2);
    data.SkillDescription = Numbered("text", 3);

    // Level 7 is beyond all three arrays, and each stops at its own last index: 4, 1 and 2.
    const SkillCanvasData far = data.GetCanvasData(7);
    EXPECT_EQ(far.Icon, "icon4");
    EXPECT_EQ(far.Name, "name1") << "names are fewer than icons, so the last name stands";
    EXPECT_EQ(far.Description, "text2");
    // Level 3 still has an icon of its own but is already past the names and descriptions, so in
    // one call one array is read directly and two are clamped.
    const SkillCanvasData middle = data.GetCanvasData(3);
    EXPECT_EQ(middle.Icon, "icon3");
    EXPECT_EQ(middle.Name, "name1");
    EXPECT_EQ(middle.Description, "text2");
    const SkillCanvasData before = data.GetCanvasData(-1);
    EXPECT_EQ(before.Icon, "icon0");
    EXPECT_EQ(before.Name, "name0");

    data.SkillDescription.clear();
    EXPECT_EQ(data.GetCanvasData(2).Description, "") << "an empty array gives nothing rather than reading past it";
}

TEST(SkillData, ADamageSkillGivesTheSameLevelOfEachArrayClampedByThatArraysLength) {
    // With equal lengths level 2 takes index 2 from each array, and index 2 carries the value 3.
    const DamageOverTimeSkillTypeData even = DamageSkill(4, 4, 4);
    const auto [damage, timed, area] = even.GetData<SkillDamageComponent, TimedEffectComponent, AreaOfEffectData>(2);
    EXPECT_EQ(damage.Damage, 3.0f);
    EXPECT_EQ(timed.EffectDuration, 3.0f);
    EXPECT_EQ(area.AreaRadius, 3.0f);

    // Level 2 against lengths 3, 2 and 1 becomes the indexes 2, 1 and 0, so the values are 3, 2
    // and 1. A shared index would read past the shorter arrays.
    const DamageOverTimeSkillTypeData uneven = DamageSkill(3, 2, 1);
    const auto [lastDamage, lastTimed, lastArea] = uneven.GetData<SkillDamageComponent, TimedEffectComponent, AreaOfEffectData>(2);
    EXPECT_EQ(lastDamage.Damage, 3.0f);
    EXPECT_EQ(lastTimed.EffectDuration, 2.0f) << "the timing array has two entries";
    EXPECT_EQ(lastArea.AreaRadius, 1.0f) << "the area array has one";
}

TEST(SkillData, WrongMissingOrEmptyDataFailsWithItsOwnError) {
    BuffSkillTypeData timedBuff = BuffSkill(2);
    // A timing asset belongs to the damage family. The field accepts it, since its type is only
    // the abstract base, so the mismatch comes to light when the data is read.
    timedBuff.DurationData = Made<AbstractSkillDurationData>(std::make_shared<TimedEffectData>());
    BuffSkillTypeData missing = BuffSkill(2);
    missing.EffectTypeData = {};
    // A sub-asset of the wrong type and one that is not set end in the same error with the same
    // text.
    for (const BuffSkillTypeData* data : {&timedBuff, &missing}) {
        try {
            data->GetData<SkillBuffComponent, const DisposableEffectData*, const SelfEffectData*>(0);
            ADD_FAILURE() << "read";
        } catch (const Core::NullReferenceException& error) {
            EXPECT_STREQ(error.what(), "T1 T2 and T3 types are undefined for this data...");
        }
    }

    // All three sub-assets are of the right type this time, but the status array has no entry to
    // clamp to, which is an error of its own.
    const BuffSkillTypeData empty = BuffSkill(0);
    try {
        empty.GetData<SkillBuffComponent, const DisposableEffectData*, const SelfEffectData*>(0);
        ADD_FAILURE() << "read";
    } catch (const Core::IndexOutOfRangeException& error) {
        EXPECT_STREQ(error.what(), "Status Data Array OutOfRange");
    }
    // Only the middle array is empty, so a filled first array must not hide it. The extra
    // parentheses keep the commas of the template arguments from splitting the macro's arguments.
    EXPECT_THROW((DamageSkill(2, 0, 2).GetData<SkillDamageComponent, TimedEffectComponent, AreaOfEffectData>(1)),
                 Core::IndexOutOfRangeException);

    // Here the data is sound and the question is wrong: the caller asks for the other family's
    // three types. That gives bad_any_cast, while unsuitable sub-assets give
    // NullReferenceException.
    EXPECT_THROW((BuffSkill(2).GetData<SkillDamageComponent, TimedEffectComponent, AreaOfEffectData>(0)), std::bad_any_cast);
    EXPECT_THROW((DamageSkill(2, 2, 2).GetData<SkillBuffComponent, const DisposableEffectData*, const SelfEffectData*>(0)),
                 std::bad_any_cast);
    // The basic type belongs to neither family and gives no data, whatever types are asked for.
    EXPECT_THROW((BasicSkillTypeData().GetData<SkillDamageComponent, TimedEffectComponent, AreaOfEffectData>(0)),
                 Core::NotImplementedException);
}

// A damage skill of three levels written as files, with one thing to spoil.
class SkillDataFiles : public ::testing::Test {
protected:
    // Writes the picture and the three sub-assets but not the skill itself. A test adds that with
    // WriteSkill or Write before it loads.
    void SetUp() override {
        RegisterGameTypes();
        assets.Write("Sprites/Icons/Fire.png", "");  // only looked up, never drawn here
        // The damages 5, 6 and 7 and the target counts 1, 2 and 3 differ per level, so a test can
        // tell which entry it got.
        Write("Hits", R"({"type": "SkillDamageData", "skillDamageComponents": [{"Damage": 5, "TargetCount": 1},
                          {"Damage": 6, "TargetCount": 2}, {"Damage": 7, "TargetCount": 3}]})");
        Write("Timing", R"({"type": "TimedEffectData", "timedEffectComponents": [{"EffectDuration": 1},
                            {"EffectDuration": 2}, {"EffectDuration": 3}]})");
        Write("Area", R"({"type": "AreaOfEffectDamageData", "areaOfEffectDatas": [{}, {}, {}]})");
    }
    void Write(const std::string& name, const std::string& json) { assets.Write("Resources/Skills/" + name + ".json", json); }
    // The skill's file with `change` spliced in after its sub-assets.
    void WriteSkill(const std::string& change) {
        // The change must begin with a comma, because it follows the last sub-asset directly, and
        // it must leave the closing brace to this line.
        Write("Fire", R"({"type": "DamageOverTimeSkillTypeData", "StatusData": {"asset": "Skills/Hits"},
                          "DurationData": {"asset": "Skills/Timing"}, "EffectTypeData": {"asset": "Skills/Area"})" +
                          change + "}");
    }
    // Turns a load into text: the error's message if it was refused, otherwise "loaded". A check
    // that searches for part of a message then fails on "loaded" and prints it.
    std::string Refusal() {
        try {
            Scenes::Resources::Load<AbstractSkillData>("Skills/Fire");
        } catch (const Scenes::AssetError& error) {
            return error.what();
        }
        return "loaded";
    }

    // Three complete texts and icons to match the three entries of the sub-assets. It starts with
    // a comma so that it can be spliced in as it stands.
    static constexpr const char* Texts = R"(, "SkillName": ["Fire", "Fire", "Fire"], "SkillDescription": ["a", "b", "c"],
                                            "SkillIcon": ["Icons/Fire", "Icons/Fire", "Icons/Fire"])";
    Tests::TempAssetRoot assets;
};

TEST_F(SkillDataFiles, AWholeSkillLoadsAndReadsLikeOneMadeInCode) {
    WriteSkill(Texts);
    const auto data = Scenes::Resources::Load<AbstractSkillData>("Skills/Fire");
    // Level 1 is the second entry of each file: damage 6 with two targets, and a duration of 2.
    const auto [damage, timed, area] = data->GetData<SkillDamageComponent, TimedEffectComponent, AreaOfEffectData>(1);
    EXPECT_EQ(damage.Damage, 6.0f);
    EXPECT_EQ(damage.TargetCount, 2);
    EXPECT_EQ(timed.EffectDuration, 2.0f);
    EXPECT_EQ(data->GetCanvasData(2).Description, "c");
}

TEST_F(SkillDataFiles, TheLoadRefusesALevelWithoutAnEntryAndNamesFileFieldAndLevel) {
    // One change to the skill's file, and the pieces of text that the refusal must contain, so
    // that whoever edits an asset can find the place from the message alone.
    struct Case {
        std::string change;
        std::vector<std::string> mentions;
    };
    const std::string names = R"(, "SkillName": ["Fire", "Fire", "Fire"])";
    const std::string icons = R"(, "SkillIcon": ["Icons/Fire", "Icons/Fire", "Icons/Fire"])";
    // Levels are counted from 0, so three names with two descriptions lack level 2, and a single
    // icon lacks level 1. Four complete texts against three damage entries lack level 3. The other
    // cases have an empty text, an icon without a picture, and no levels at all.
    const std::vector<Case> cases = {
        {names + R"(, "SkillDescription": ["a", "b"])" + icons, {"Skills/Fire.json", "SkillDescription", "level 2 has no description"}},
        {names + R"(, "SkillDescription": ["a", "b", "c"], "SkillIcon": ["Icons/Fire"])", {"SkillIcon", "level 1 has no icon"}},
        {R"(, "SkillName": ["Fire", "Fire", "Fire", "Fire"], "SkillDescription": ["a", "b", "c", "d"],
             "SkillIcon": ["Icons/Fire", "Icons/Fire", "Icons/Fire", "Icons/Fire"])",
         {"StatusData", "'Skills/Hits' has 3 entries in skillDamageComponents for 4 levels", "level 3 has none"}},
        {names + R"(, "SkillDescription": ["a", "", "c"])" + icons, {"SkillDescription[1]", "empty"}},
        {names + R"(, "SkillDescription": ["a", "b", "c"], "SkillIcon": ["Icons/Fire", "Icons/Ice", "Icons/Fire"])",
         {"SkillIcon[1]", "Icons/Ice", "no picture"}},
        {R"(, "SkillName": [], "SkillDescription": [], "SkillIcon": [])", {"SkillName", "is empty"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Tests::TempAssetRoot fresh;  // assets are cached per file: each case gets its own tree
        fresh.Write("Sprites/Icons/Fire.png", "");
        // Empty objects are enough: the number of entries decides these cases, and fields that are
        // left out are accepted.
        fresh.Write("Resources/Skills/Hits.json", R"({"type": "SkillDamageData", "skillDamageComponents": [{}, {}, {}]})");
        fresh.Write("Resources/Skills/Timing.json", R"({"type": "TimedEffectData", "timedEffectComponents": [{}, {}, {}]})");
        fresh.Write("Resources/Skills/Area.json", R"({"type": "AreaOfEffectDamageData", "areaOfEffectDatas": [{}, {}, {}]})");
        fresh.Write("Resources/Skills/Fire.json",
                    R"({"type": "DamageOverTimeSkillTypeData", "StatusData": {"asset": "Skills/Hits"},
                        "DurationData": {"asset": "Skills/Timing"}, "EffectTypeData": {"asset": "Skills/Area"})" + c.change + "}");
        // Refusal loads by name from the tree made last, so it reads this case's files and not
        // those that SetUp wrote.
        const std::string refusal = Refusal();
        for (const std::string& mention : c.mentions) EXPECT_NE(refusal.find(mention), std::string::npos) << refusal;
    }
}

TEST_F(SkillDataFiles, TheLoadRefusesSubAssetsOfTheWrongKindAndNumbersBelowZero) {
    // Three entries, as many as there are levels, so the count gives no reason to refuse and only
    // the kind of asset is left.
    Write("Buffs", R"({"type": "SkillBuffData", "permamentBuffComponent": [{}, {}, {}]})");
    // The first piece is made a std::string because two plain character pointers cannot be joined
    // with +.
    Write("Fire", std::string(R"({"type": "DamageOverTimeSkillTypeData", "StatusData": {"asset": "Skills/Buffs"},
                                  "DurationData": {"asset": "Skills/Timing"}, "EffectTypeData": {"asset": "Skills/Area"})") +
                      Texts + "}");
    const std::string wrongKind = Refusal();
    EXPECT_NE(wrongKind.find("StatusData"), std::string::npos) << wrongKind;
    EXPECT_NE(wrongKind.find("'Skills/Buffs' is no SkillDamageData"), std::string::npos) << wrongKind;

    // The first entry is valid and the second is not, so the message has to give index 1. The
    // asset is loaded by itself, which shows that the check does not depend on a skill that uses
    // it.
    Write("Bad", R"({"type": "SkillDamageData", "skillDamageComponents": [{"Damage": 5}, {"Damage": -2}]})");
    try {
        Scenes::Resources::Load<AbstractSkillEffectData>("Skills/Bad");
        ADD_FAILURE() << "loaded";
    } catch (const Scenes::AssetError& error) {
        EXPECT_NE(std::string(error.what()).find("skillDamageComponents[1].Damage"), std::string::npos) << error.what();
    }
}

// The game's own assets: every skill has six levels, and every level has its numbers, its texts
// and a drawn icon.
TEST(SkillData, TheGamesElevenSkillsHaveSixCompleteLevelsEach) {
    RegisterGameTypes();
    // The skills are listed by family, because the two families are read with different types. The
    // six and the five make up the eleven.
    const std::vector<std::string> damageSkills = {"FireArrow", "Poison", "Thunder", "Shield", "Defender", "Guardian"};
    const std::vector<std::string> buffSkills = {"Magnet", "AttackDamage", "Health", "AttackSpeed", "MovementSpeed"};
    // Checks what both families share and returns the loaded data, so each loop below can go on to
    // read the numbers with its own family's types.
    const auto check = [](const std::string& name) {
        SCOPED_TRACE(name);
        const auto data = Scenes::Resources::Load<AbstractSkillData>("SkillData/" + name + "/" + name);
        // The size is compared directly, since GetCanvasData clamps: with five names, level 5
        // would still give a text and the loop alone would not notice.
        EXPECT_EQ(data->SkillName.size(), 6u);
        for (int level = 0; level < 6; ++level) {
            const SkillCanvasData canvas = data->GetCanvasData(level);
            EXPECT_FALSE(canvas.Name.empty());
            EXPECT_FALSE(canvas.Description.empty());
            // Loads the picture itself, so an icon name without a usable file fails here.
            EXPECT_NO_THROW(Ui::Sprites::Load(canvas.Icon)) << canvas.Icon;
        }
        return data;
    };
    for (const std::string& name : damageSkills) {
        const auto data = check(name);
        // GetData clamps too, so a short array would not throw here. What this catches is an empty
        // array or data of the other family; a level without its own entry is already refused by
        // the load in check.
        for (int level = 0; level < 6; ++level)
            EXPECT_NO_THROW((data->GetData<SkillDamageComponent, TimedEffectComponent, AreaOfEffectData>(level))) << name;
    }
    for (const std::string& name : buffSkills) {
        const auto data = check(name);
        for (int level = 0; level < 6; ++level)
            EXPECT_NO_THROW((data->GetData<SkillBuffComponent, const DisposableEffectData*, const SelfEffectData*>(level))) << name;
    }
}

}  // namespace
