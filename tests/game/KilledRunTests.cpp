// The game killed the hard way (SIGKILL) in the middle of a fight and at its game over: the gold
// banked and the limb areas saved before the kill are all there when it starts again.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/TemporaryDirectory.h"
#include "tests/support/LimbAreaSeeds.h"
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
        Tests::RunningExecutable game(VELMORA_EXECUTABLE,
                                      {"--headless", "--scene", "Game", "--frames", "100000", "--prefs", store.string(), "--input-script",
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

}  // namespace
