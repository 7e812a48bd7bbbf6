/*
 * Runs the save layer against a real preference store in a temporary folder. Values go in through
 * the controller or the manager, become JSON text under a key, and are read back both as typed
 * values and as the raw stored text. The manager is a single shared instance that works on
 * whichever store is current, so each test makes its own store current and withdraws it
 * afterwards. Failures differ by direction: a load that cannot be parsed throws and leaves the
 * text alone, while a save that fails is only logged.
 */
#include <gtest/gtest.h>

#include <barrier>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "game/persistence/DataController.h"
#include "game/persistence/DataParseException.h"
#include "game/persistence/DataRecord.h"
#include "game/persistence/KeyValueDataSaveLoadDal.h"
#include "game/persistence/SaveLoadManager.h"
#include "support/LogCapture.h"
#include "tests/engine/prefs/TemporaryDirectory.h"

namespace Velmora::Tests::Persistence {
namespace {

using Data::DataController;
using DataAccessLayers::DataParseException;
using Managers::SaveLoadManager;
using Velmora::Prefs::PreferenceStore;

// The default member values matter: they are what a load gives when the key or a single member is
// missing. The equality operator lets whole records be compared.
struct LimbAreaRecord {
    std::string Path;
    std::int32_t itemLevel = 0;
    bool operator==(const LimbAreaRecord&) const = default;
};
// The listed names become the member names in the JSON, so renaming one changes the format of
// stored data. Their order here is the order in the text.
VELMORA_DATA_RECORD(LimbAreaRecord, Path, itemLevel)

enum class LimbKind : std::int32_t { None = 0, Arm = 3 };

struct Stats {
    std::int32_t Health = 0;
    std::string Attack;
    bool operator==(const Stats&) const = default;
};
VELMORA_DATA_RECORD(Stats, Health, Attack)

// Fields out of alphabetical order, so a sorted object would show.
struct SlotRecord {
    std::int32_t Zeta = 0;
    LimbKind LimbType = LimbKind::None;
    // An absent text is stored as null, so the member is still written.
    std::optional<std::string> Label;
    Stats Nested;
    bool IsLock = false;
    bool operator==(const SlotRecord&) const = default;
};
VELMORA_DATA_RECORD(SlotRecord, Zeta, LimbType, Label, Nested, IsLock)

class PersistenceTest : public ::testing::Test {
protected:
    // The store has to be made current before any test body runs, because the data layer is never
    // handed one directly.
    void SetUp() override {
        _store = std::make_shared<PreferenceStore>(_folder.Path() / "preferences.db");
        PreferenceStore::SetCurrent(_store);
    }
    void TearDown() override { PreferenceStore::SetCurrent(nullptr); }

    // Reads the store directly, past the data layer. The fallback is not valid JSON, so a missing
    // key cannot be mistaken for a saved value.
    std::string StoredText(const std::string& key) const { return _store->GetString(key, "<absent>"); }

    // Declared before the store, so the store is destroyed first, while the folder object still
    // exists.
    Prefs::TemporaryDirectory _folder;
    std::shared_ptr<PreferenceStore> _store;
    DataController _data;
    SaveLoadManager& _manager = SaveLoadManager::CreateInstance();
};

// Zero is also what a missing key reads as, so the loaded value alone proves nothing; the key and
// its text have to be checked too.
TEST_F(PersistenceTest, SavingZeroGoldCreatesTheKey) {
    EXPECT_FALSE(_manager.HasKeyAvailable("MainCurrency"));
    _data.SetData("MainCurrency", 0);
    EXPECT_EQ(_data.GetData<int>("MainCurrency"), 0);
    EXPECT_TRUE(_manager.HasKeyAvailable("MainCurrency"));
    EXPECT_EQ(StoredText("MainCurrency"), "0");
}

TEST_F(PersistenceTest, ValuesAreStoredAsCompactJsonInDeclarationOrder) {
    _data.SetData("MainCurrency", 150);
    _data.SetData("negative", -7);
    _data.SetData("text", std::string("abc"));
    // Quotes and the line break have to be escaped, while the Cyrillic letters stay as they are
    // and are not turned into escape codes.
    _data.SetData("escaped", std::string("a \"b\"\n ключ"));
    _data.SetData("kind", LimbKind::Arm);
    _data.SetData("Arm_L", LimbAreaRecord{"abc", 2});
    // The enum is written as its number, so Arm gives 3, the absent label gives null, and the
    // nested record becomes an object of its own.
    _data.SetData("Slot_3", SlotRecord{4, LimbKind::Arm, std::nullopt, {25, "x"}, true});
    _data.SetData("Slot_4", SlotRecord{0, LimbKind::None, "named", {}, false});

    EXPECT_EQ(StoredText("MainCurrency"), "150");
    EXPECT_EQ(StoredText("negative"), "-7");
    EXPECT_EQ(StoredText("text"), "\"abc\"");
    EXPECT_EQ(StoredText("escaped"), "\"a \\\"b\\\"\\n ключ\"");
    EXPECT_EQ(StoredText("kind"), "3");
    EXPECT_EQ(StoredText("Arm_L"), R"({"Path":"abc","itemLevel":2})");
    EXPECT_EQ(StoredText("Slot_3"),
              R"({"Zeta":4,"LimbType":3,"Label":null,"Nested":{"Health":25,"Attack":"x"},"IsLock":true})");
    EXPECT_EQ(StoredText("Slot_4"),
              R"({"Zeta":0,"LimbType":0,"Label":"named","Nested":{"Health":0,"Attack":""},"IsLock":false})");
}

TEST_F(PersistenceTest, RecordsComeBackAsSavedIncludingAbsentTexts) {
    const SlotRecord records[] = {
        {4, LimbKind::Arm, std::nullopt, {25, "x"}, true},
        {-1, LimbKind::None, "", {}, false},
        {9, LimbKind::Arm, "label", {1, "y"}, false},
    };
    for (const SlotRecord& record : records) {
        // All records go through one key, so each load also shows that nothing of the record
        // before it remained.
        _data.SetData("slot", record);
        EXPECT_EQ(_data.GetData<SlotRecord>("slot"), record) << StoredText("slot");
    }
    _data.SetData("label", std::optional<std::string>());
    EXPECT_EQ(StoredText("label"), "null");
    EXPECT_EQ(_data.GetData<std::optional<std::string>>("label"), std::nullopt);
}

// Three ways of having nothing to load give the same defaults: a key never written, one deleted,
// and one whose entry is an integer and not text.
TEST_F(PersistenceTest, NothingStoredReadsAsTheDefault) {
    _store->SetInt("FIRST_GAME_516", 1);  // an integer entry holds no text for the data layer
    _data.SetData("deleted", LimbAreaRecord{"abc", 2});
    _manager.DeleteData("deleted");

    for (const char* key : {"never saved", "deleted", "FIRST_GAME_516"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(_data.GetData<int>(key), 0);
        EXPECT_EQ(_data.GetData<LimbAreaRecord>(key), LimbAreaRecord{});
        EXPECT_EQ(_data.GetData<SlotRecord>(key), SlotRecord{});
        EXPECT_EQ(_data.GetData<std::optional<std::string>>(key), std::nullopt);
        EXPECT_EQ(_manager.LoadDataProcess<int>(key), 0);
    }
    // Reading the entry as text must not convert or remove it.
    EXPECT_EQ(_store->GetInt("FIRST_GAME_516"), 1);
}

TEST_F(PersistenceTest, DeletingRemovesOnlyThatKeyAndAMissingKeyIsNoError) {
    _data.SetData("Arm_L", LimbAreaRecord{"abc", 2});
    _data.SetData("Arm_R", LimbAreaRecord{"def", 3});

    _manager.DeleteData("Arm_L");
    EXPECT_NO_THROW(_manager.DeleteData("Arm_L"));
    EXPECT_NO_THROW(_manager.DeleteData("never saved"));

    EXPECT_FALSE(_manager.HasKeyAvailable("Arm_L"));
    EXPECT_FALSE(_manager.HasKeyAvailable("never saved"));
    EXPECT_EQ(_data.GetData<LimbAreaRecord>("Arm_R"), (LimbAreaRecord{"def", 3}));
}

TEST_F(PersistenceTest, ASecondSaveReplacesTheFirstCompletely) {
    // The longer value goes first, so any part of it left behind would show after the shorter one.
    // A key is not bound to a type either: the same one then takes a plain number.
    _data.SetData("Arm_L", LimbAreaRecord{"a much longer asset path", 12});
    _data.SetData("Arm_L", LimbAreaRecord{"abc", 2});
    EXPECT_EQ(StoredText("Arm_L"), R"({"Path":"abc","itemLevel":2})");

    _manager.SaveDataProcess("Arm_L", 5);
    EXPECT_EQ(StoredText("Arm_L"), "5");
    EXPECT_EQ(_manager.LoadDataProcess<int>("Arm_L"), 5);
}

// A member missing from the text keeps its default, so itemLevel reads as 0. An unknown member is
// skipped, and the order in the text does not matter.
TEST_F(PersistenceTest, OlderSavesWithFewerOrOtherMembersStillLoad) {
    _store->SetString("Arm_L", R"({"Path":"abc"})");
    EXPECT_EQ(_data.GetData<LimbAreaRecord>("Arm_L"), (LimbAreaRecord{"abc", 0}));
    _store->SetString("Arm_L", R"({"itemLevel":4,"Retired":true,"Path":"p"})");
    EXPECT_EQ(_data.GetData<LimbAreaRecord>("Arm_L"), (LimbAreaRecord{"p", 4}));
}

TEST_F(PersistenceTest, TextThatIsNotJsonOfTheTypeFailsTheLoadAndStaysStored) {
    struct Case {
        const char* text;
        int as;  // 0: a 32-bit integer, 1: a limb area record, 2: a slot record (nested record, enum)
        const char* problem = "";  // a part of the error's text
    };
    // Kept in a variable of its own because the cases store only a pointer to its characters.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // The numbers sit where a careless conversion would still give something: 3000000000 is above
    // the 32-bit maximum of 2147483647, -2147483649 is one below the minimum, and 4294967299 is
    // 2^32 + 3, which cut to 32 bits would pass for Arm. Fractions are refused, not rounded.
    const Case cases[] = {
        {"{not json", 0},
        {"150abc", 0},
        {"\"150\"", 0},
        {"null", 0},
        {"3000000000", 0, "not a value of the requested integer type"},
        {"-2147483649", 0, "not a value of the requested integer type"},
        {"1.5", 0, "not a value of the requested integer type"},
        {"{\"Path\":\"abc\"}", 0},
        {"\xff\xfe", 0},
        {"{\"Path\":5,\"itemLevel\":2}", 1},
        {"{\"Path\":\"abc\",\"itemLevel\":null}", 1},
        {"[\"abc\",2]", 1},
        {"150", 1},
        {"{\"Path\":\"abc\",\"itemLevel\":3000000000}", 1, "member \"itemLevel\": 3000000000 is not a value of its integer type"},
        {"{\"Path\":\"abc\",\"itemLevel\":-2147483649}", 1, "not a value of its integer type"},
        {"{\"Path\":\"abc\",\"itemLevel\":1.5}", 1, "member \"itemLevel\": 1.5 is not a value of its integer type"},
        {"{\"Zeta\":1,\"LimbType\":4294967299}", 2, "member \"LimbType\""},
        {"{\"Zeta\":1,\"Nested\":{\"Health\":2.5}}", 2, "member \"Health\""},
        {deep.c_str(), 1, "nested deeper than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        _store->SetString("MainCurrency", c.text);
        // Caught by hand because the message is checked as well: it has to name the key in quotes
        // and contain the case's problem text.
        try {
            if (c.as == 1) _data.GetData<LimbAreaRecord>("MainCurrency");
            else if (c.as == 2) _data.GetData<SlotRecord>("MainCurrency");
            else _data.GetData<int>("MainCurrency");
            ADD_FAILURE() << "loaded";
        } catch (const DataParseException& error) {
            EXPECT_NE(std::string(error.what()).find("\"MainCurrency\""), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
        // A failed load neither deletes nor replaces the entry, so the data is still there after
        // the error.
        EXPECT_EQ(StoredText("MainCurrency"), c.text);
        EXPECT_TRUE(_manager.HasKeyAvailable("MainCurrency"));
    }
}

// Stored text is read to 64 levels of arrays or objects and no deeper.
TEST_F(PersistenceTest, StoredJsonNestedToExactlyTheLimitLoadsAndOneLevelMoreIsRefused) {
    constexpr int Limit = 64;
    // A depth of 2 gives [[]], so each pair of brackets is one level.
    const auto arrays = [](int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); };
    // Wraps the number 1 from the inside out: a depth of 2 gives {"a":{"a":1}}. The number itself
    // does not count as a level.
    const auto objects = [](int depth) {
        std::string text = "1";
        for (int i = 0; i < depth; ++i) text = R"({"a":)" + text + "}";
        return text;
    };
    // The access layer is used directly because it returns the JSON itself, so the nesting can be
    // tested without a record type to match it.
    DataAccessLayers::KeyValueDataSaveLoadDal dal;
    for (const std::string& deepest : {arrays(Limit), objects(Limit)}) {
        SCOPED_TRACE(deepest.substr(0, 8));
        _store->SetString("Deep", deepest);
        const std::optional<nlohmann::ordered_json> loaded = dal.LoadData("Deep");
        ASSERT_TRUE(loaded.has_value());
        // Writing the JSON out again gives the same text, so all 64 levels were read and none was
        // cut off.
        EXPECT_EQ(loaded->dump(), deepest);
    }
    for (const std::string& deeper : {arrays(Limit + 1), objects(Limit + 1)}) {
        SCOPED_TRACE(deeper.substr(0, 8));
        _store->SetString("Deep", deeper);
        try {
            dal.LoadData("Deep");
            ADD_FAILURE() << "loaded " << Limit + 1 << " levels";
        } catch (const DataParseException& error) {
            EXPECT_NE(std::string(error.what()).find("nested deeper than 64"), std::string::npos) << error.what();
        }
    }
}

TEST_F(PersistenceTest, ASaveThatFailsIsLoggedNotThrown) {
    _data.SetData("Arm_L", LimbAreaRecord{"abc", 2});
    // The pattern puts the level before the message, which is how the checks below can ask for
    // lines beginning with "error: ".
    Tests::LogCapture log("%l: %v");

    // Not UTF-8: refused rather than stored as text no load would accept.
    EXPECT_NO_THROW(_data.SetData("Arm_L", LimbAreaRecord{"\xff", 3}));
    // The refused save leaves the earlier record in place.
    EXPECT_EQ(StoredText("Arm_L"), R"({"Path":"abc","itemLevel":2})");

    // With no current store every save has nowhere to go. The fixture still holds its own pointer,
    // so the store can be inspected at the end.
    PreferenceStore::SetCurrent(nullptr);
    EXPECT_NO_THROW(_data.SetData("MainCurrency", 5));
    EXPECT_NO_THROW(_manager.SaveDataProcess("MainCurrency", 5));

    const std::string text = log.Text();
    EXPECT_NE(text.find("error: Could not save key \"Arm_L\""), std::string::npos) << text;
    EXPECT_NE(text.find("error: Could not save key \"MainCurrency\""), std::string::npos) << text;
    EXPECT_FALSE(_store->HasKey("MainCurrency"));
}

TEST(SaveLoadManager, CreateInstanceGivesOneManagerToEveryCaller) {
    constexpr int Callers = 8;
    std::vector<SaveLoadManager*> seen(Callers, nullptr);
    // The barrier releases the callers only once all eight have arrived, so their calls overlap.
    // Each thread writes its own element, and the results are read after the joins.
    std::barrier start(Callers);
    std::vector<std::thread> threads;
    for (int i = 0; i < Callers; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[static_cast<std::size_t>(i)] = &SaveLoadManager::CreateInstance();
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (SaveLoadManager* manager : seen) EXPECT_EQ(manager, &SaveLoadManager::CreateInstance());
}

}  // namespace
}  // namespace Velmora::Tests::Persistence
