// The game killed the hard way (SIGKILL) in the middle of a fight and at its game over: the gold
// banked and the limb areas saved before the kill are all there when it starts again.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <vector>
#include <thread>
#include <optional>
#include <fstream>
#include <string>

#include <spdlog/fmt/fmt.h>

#include "engine/prefs/PreferenceStore.h"
#include "game/lobby/slots/SlotData.h"
#include "game/persistence/DataController.h"
#include "tests/engine/prefs/TemporaryDirectory.h"
#include "tests/support/LimbAreaSeeds.h"
#include "tests/support/SlotSeeds.h"
#include "tests/support/RunningExecutable.h"

namespace {

using namespace Velmora;
using namespace std::chrono_literals;

// The gold of the last fight line the run wrote: "..., 12 gold, ...".
int LastReportedGold(const std::string& output) {
    static const std::regex gold(R"(fight at \d+ s: wave .*, (\d+) gold)");
    int last = -1;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), gold); it != std::sregex_iterator(); ++it)
        last = std::stoi((*it)[1]);
    return last;
}

int StoredGold(const std::filesystem::path& store) {
    Prefs::PreferenceStore preferences(store);
    return std::stoi(preferences.GetString("MainCurrency", "0"));
}

struct KillPoint {
    const char* name;
    std::regex reached;  // in the output
};

TEST(KilledRun, GoldAndLimbAreasSavedBeforeAKillAreThereOnRestart) {
    const KillPoint points[] = {
        {"mid-fight", std::regex(R"(fight at (2[0-9]|[3-9][0-9]) s: wave .*, [1-9]\d* gold)")},
        {"game over", std::regex(R"(player dead)")},
    };
    for (const KillPoint& point : points) {
        SCOPED_TRACE(point.name);
        Tests::Prefs::TemporaryDirectory folder;
        const std::filesystem::path store = folder.Path() / "preferences.db";
        {
            auto seeded = std::make_shared<Prefs::PreferenceStore>(store);
            Prefs::PreferenceStore::SetCurrent(seeded);
            seeded->SetString("MainCurrency", "40");
            Tests::SeedLimbAreas(Tests::TwoBladesAndAMortar());
            Prefs::PreferenceStore::SetCurrent(nullptr);
        }
        // Seeded so the blades' kills drop gold early: an unlucky unseeded run can end with none,
        // and then the kill would prove nothing about banked gold.
        Tests::RunningExecutable game(VELMORA_EXECUTABLE,
                                      {"--headless", "--scene", "Game", "--frames", "100000", "--seed", "8", "--prefs", store.string(), "--input-script",
                                       (std::filesystem::path(VELMORA_DOCS_DIR).parent_path() / "tests" / "input" / "pick-every-level-up.txt").string()});
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(game.WaitFor([&](const std::string& output) { return std::regex_search(output, point.reached); }, 120s))
            << game.Output();
        ASSERT_TRUE(game.Kill()) << "the run ended before the kill:\n" << game.Output();
        const int reported = LastReportedGold(game.Output());
        ASSERT_GE(reported, 0) << "no fight line before the kill:\n" << game.Output();
        // The report counts what was banked; the store may hold a pick-up or two more that came
        // after the last line and before the kill, never less.
        EXPECT_GE(StoredGold(store), 40 + reported);
        Prefs::PreferenceStore::SetCurrent(std::make_shared<Prefs::PreferenceStore>(store));
        Data::DataController data;
        for (const Tests::LimbAreaSeed& seed : Tests::TwoBladesAndAMortar()) {
            const auto area = data.GetData<Inventory::LimbAreaModel>(seed.Area);
            EXPECT_EQ(area.Path, seed.Path) << seed.Area;
            EXPECT_EQ(area.itemLevel, seed.Level) << seed.Area;
        }
        Prefs::PreferenceStore::SetCurrent(nullptr);
    }
}


// The lobby killed while a player drags the mortar on and off the character and buys blades: each
// change is one commit, so whatever moment the kill hits, the gold and the items agree (every blade
// bought is in a slot and paid for, none twice), and the character's limb areas are exactly the
// character slots' limbs.
TEST(KilledRun, TheLobbyKilledMidChangeKeepsItemsGoldAndLimbsInAgreement) {
    constexpr int Gold = 500;  // five blades at 100
    for (int purchasesBeforeKill = 1; purchasesBeforeKill <= 4; ++purchasesBeforeKill) {
        SCOPED_TRACE(purchasesBeforeKill);
        Tests::Prefs::TemporaryDirectory folder;
        const std::filesystem::path store = folder.Path() / "preferences.db";
        {
            auto seeded = std::make_shared<Prefs::PreferenceStore>(store);
            Prefs::PreferenceStore::SetCurrent(seeded);
            Tests::SeedCharacterSlots(Tests::TwoBladesAndAMortar());
            seeded->SetString("MainCurrency", std::to_string(Gold));
            Prefs::PreferenceStore::SetCurrent(nullptr);
        }
        std::string script;
        for (int i = 0; i < 40; ++i) {
            const char* from = i % 2 == 0 ? "@MenuCanvas/CharacterSlots/CharacterSlot_2" : "@MenuCanvas/Inventory/InventorySlot_9";
            const char* to = i % 2 == 0 ? "@MenuCanvas/Inventory/InventorySlot_9" : "@MenuCanvas/CharacterSlots/CharacterSlot_2";
            script += fmt::format("{:.2f} mouse down {}\n+0.05 mouse move 640 300\n+0.05 mouse move {}\n+0.05 mouse up\n", 1.0 + i * 0.5, from, to);
            if (i < 6) script += fmt::format("{:.2f} mouse tap @MenuCanvas/Shop/BuyMelee\n", 1.3 + i * 0.5);
        }
        const std::filesystem::path scriptFile = folder.Path() / "lobby-changes.txt";
        std::ofstream(scriptFile) << script;

        Tests::RunningExecutable game(VELMORA_EXECUTABLE, {"--headless", "--frames", "100000", "--fps", "30", "--prefs", store.string(),
                                                           "--input-script", scriptFile.string()});
        ASSERT_TRUE(game.Started());
        const auto spent = [&] {
            Prefs::PreferenceStore onlooker(store);
            return Gold - std::stoi(onlooker.GetString("MainCurrency", std::to_string(Gold)));
        };
        const auto until = std::chrono::steady_clock::now() + 60s;
        while (spent() < 100 * purchasesBeforeKill && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        ASSERT_TRUE(game.Kill()) << game.Output();

        Prefs::PreferenceStore::SetCurrent(std::make_shared<Prefs::PreferenceStore>(store));
        Data::DataController data;
        int items = 0;
        std::vector<std::string> slots;
        for (int i = 0; i < 16; ++i) slots.push_back("InventorySlot_" + std::to_string(i));
        for (int i = 0; i < 4; ++i) slots.push_back("CharacterSlot_" + std::to_string(i));
        for (const std::string& key : slots)
            if (const auto record = data.GetData<std::optional<Slots::SlotData>>(key); record && record->HoldsItem()) ++items;
        const int gold = data.GetData<int32_t>("MainCurrency");
        EXPECT_EQ(items - 3, (Gold - gold) / 100) << "every blade paid for is in one slot";
        EXPECT_EQ((Gold - gold) % 100, 0);
        for (int i = 0; i < 4; ++i) {
            const auto slot = data.GetData<std::optional<Slots::SlotData>>("CharacterSlot_" + std::to_string(i));
            const auto area = data.GetData<std::optional<Inventory::LimbAreaModel>>("LimbArea_" + std::to_string(i));
            const bool wears = slot && slot->HoldsItem();
            EXPECT_EQ(wears, area.has_value()) << i;
            if (wears && area) {
                EXPECT_EQ(area->Path, slot->Path) << i;
                EXPECT_EQ(area->itemLevel, slot->ItemLevel) << i;
            }
        }
        Prefs::PreferenceStore::SetCurrent(nullptr);
    }
}

}  // namespace
