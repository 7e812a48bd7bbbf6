// The executable's headless run, end to end: what it reports about the fight while it runs.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/Assets.h"
#include "engine/scene/TypeRegistry.h"
#include "game/GameApp.h"
#include "game/frontend/skills/SkillManager.h"
#include "tests/game/TempAssetRoot.h"
#include "tests/engine/prefs/TemporaryDirectory.h"
#include "tests/engine/render/OffscreenRenderer.h"
#include "tests/support/SlotSeeds.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Velmora;

// Runs the game on the preference store at `store` and hands back the log at info level, leaving
// the process's log level and preference store as they were.
std::vector<std::string> RunInStore(App::AppOptions options, int expectedExit, const std::filesystem::path& store) {
    std::shared_ptr<Prefs::PreferenceStore> previousStore;
    try {
        previousStore = Prefs::PreferenceStore::Current();
    } catch (const std::exception&) {
    }
    const auto previousLevel = Log::Get().level();
    std::vector<std::string> lines;
    {
        Tests::LogCapture log("%l: %v");
        options.PrefsPath = store.string();
        Prefs::PreferenceStore::SetCurrent(nullptr);
        EXPECT_EQ(RunGame(options), expectedExit);
        lines = log.Lines();
    }
    Prefs::PreferenceStore::SetCurrent(previousStore);
    Log::Get().set_level(previousLevel);
    return lines;
}

// Looks at the store at `path` as the game would find it.
void InspectStore(const std::filesystem::path& path, const std::function<void(Prefs::PreferenceStore&)>& look) {
    std::shared_ptr<Prefs::PreferenceStore> previousStore;
    try {
        previousStore = Prefs::PreferenceStore::Current();
    } catch (const std::exception&) {
    }
    auto store = std::make_shared<Prefs::PreferenceStore>(path);
    Prefs::PreferenceStore::SetCurrent(store);
    look(*store);
    Prefs::PreferenceStore::SetCurrent(previousStore);
}

// RunInStore on a fresh store in which the character slots and limb areas are saved with two
// blades and a mortar beforehand (`--prefs` of a seeded folder). `afterwards` may look at that
// store once the run is over.
std::vector<std::string> RunLogged(App::AppOptions options, int expectedExit,
                                   const std::function<void(Prefs::PreferenceStore&)>& afterwards = {}) {
    Tests::Prefs::TemporaryDirectory folder;
    const std::filesystem::path store = folder.Path() / "preferences.db";
    InspectStore(store, [](Prefs::PreferenceStore&) { Tests::SeedCharacterSlots(Tests::TwoBladesAndAMortar()); });
    const std::vector<std::string> lines = RunInStore(std::move(options), expectedExit, store);
    if (afterwards) InspectStore(store, afterwards);
    return lines;
}

std::vector<std::string> RunHeadless(const std::string& scene, int frames, const std::string& screenshot = "",
                                     int expectedExit = 0, const std::string& inputScript = "") {
    App::AppOptions options;
    options.Headless = true;
    options.Frames = frames;
    options.Scene = scene;
    options.Screenshot = screenshot;
    options.InputScript = inputScript;
    // Seeded, so each test plays the same fight on every run: a lucky or unlucky draw (how soon
    // the limbs level the player, how long it lives) never decides whether a test passes.
    options.Seed = 11;
    return RunLogged(options, expectedExit);
}

// A sample script of tests/input, next to the game's asset tree.
std::string SampleScript(const std::string& name) {
    return (Scenes::Assets::Root().parent_path() / "tests" / "input" / (name + ".txt")).string();
}

TEST(HeadlessRun, ReportsTheFightEveryFiveGameSecondsAndAtTheEnd) {
    // Level-ups halt the fight until a pick, so the run picks as a player would.
    const std::vector<std::string> lines = RunHeadless("Game", 600, "", 0, SampleScript("pick-every-level-up"));

    const std::string fight =
        R"(wave (\d+), (\d+) enemies alive, closest two [\d.]+ apart, [\d.]+ from the target on average, (\d+) killed, )"
        R"((\d+) collected, level (\d+) \((\d+)/(\d+) xp\), (\d+) gold, health (\d+)/(\d+)(?:, skills \[[^\]]*\], skill hits \[\d+ arrows, \d+ clouds, \d+ strikes, \d+ guardian, \d+ absorbed, \d+ shots stopped\])?)"
        R"((?:, waiting for a skill pick)?)";
    const std::regex report("info: fight at (\\d+) s: " + fight);
    const std::regex summary("info: velmora: ran 600 frames of scene 'Game' .*: " + fight + ", alive by kind: (.*)");
    struct Line {
        int wave, enemies, killed, collected, level, xp, maxXp, gold, health, maxHealth;
    };
    const auto read = [](const std::smatch& match, int first) {
        std::vector<int> values;
        for (int i = first; i < first + 10; ++i) values.push_back(std::stoi(match[i]));
        return Line{values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7], values[8], values[9]};
    };
    std::vector<int> times;
    std::vector<Line> reports;
    std::optional<Line> last;
    std::string kinds;
    std::smatch match;
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.starts_with("warning") || line.starts_with("error")) << line;
        if (std::regex_match(line, match, report)) {
            times.push_back(std::stoi(match[1]));
            reports.push_back(read(match, 2));
        } else if (std::regex_match(line, match, summary)) {
            last = read(match, 1);
            kinds = match[11];
        }
    }
    ASSERT_TRUE(last.has_value()) << "no closing line";
    // The opening waves bring crabs only, and the kinds add up to the enemies alive.
    EXPECT_EQ(kinds, last->enemies ? "Crabs " + std::to_string(last->enemies) : "none");
    EXPECT_EQ(times, (std::vector<int>{5, 10, 15, 20}));
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports.front().wave, 1) << "the opening wave is wave 1";
    EXPECT_EQ(last->wave, reports.back().wave);
    EXPECT_EQ(last->killed, reports.back().killed);
    for (size_t i = 1; i < reports.size(); ++i) {
        SCOPED_TRACE("at " + std::to_string(times[i]) + " s");
        EXPECT_GE(reports[i].wave, reports[i - 1].wave);
        EXPECT_GE(reports[i].killed, reports[i - 1].killed);
        EXPECT_GE(reports[i].collected, reports[i - 1].collected);
        EXPECT_GE(reports[i].gold, reports[i - 1].gold);
        EXPECT_GE(reports[i].level, reports[i - 1].level);
    }
    // The limbs kill some of every wave; the crowd that came is the living and the dead.
    EXPECT_GT(reports.back().wave, reports.front().wave);
    EXPECT_GT(last->killed, 0);
    EXPECT_GT(last->collected, 0) << "drops fly to the player and are caught";
    EXPECT_GT(last->enemies + last->killed, reports.front().enemies + reports.front().killed);
    EXPECT_LT(last->xp, last->maxXp);
    EXPECT_GT(last->maxHealth, 0);
    EXPECT_LE(last->health, last->maxHealth);
}

// Picks read from a fight line: "skills [Fire Arrows 2, Shield 1]" is three.
int PicksIn(const std::string& line) {
    static const std::regex skills(R"(, skills \[([^\]]*)\])");
    static const std::regex level(R"( (\d+)(?:,|$))");
    std::smatch match;
    if (!std::regex_search(line, match, skills)) return 0;
    const std::string list = match[1].str() + ",";
    int picks = 0;
    for (auto it = std::sregex_iterator(list.begin(), list.end(), level); it != std::sregex_iterator(); ++it) picks += std::stoi((*it)[1]);
    return picks;
}

int LevelIn(const std::string& line) {
    static const std::regex level(R"(, level (\d+) \()");
    std::smatch match;
    return std::regex_search(line, match, level) ? std::stoi(match[1]) : 0;
}

TEST(HeadlessRun, WithoutAScriptTheFightWaitsAtItsFirstLevelUpAndSaysSo) {
    const std::vector<std::string> lines = RunHeadless("Game", 3000);
    const auto halt = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("a level-up halts the fight until a skill is picked (no --input-script gives one, so the fight waits)") !=
               std::string::npos;
    });
    ASSERT_NE(halt, lines.end()) << "no level-up in 100 s of fight";
    std::vector<std::string> after;
    std::copy_if(halt, lines.end(), std::back_inserter(after), [](const std::string& line) { return line.find(" enemies alive") != std::string::npos; });
    ASSERT_GE(after.size(), 2u) << "reports after the halt";
    const std::regex standing(R"(wave (\d+), (\d+) enemies alive, .* (\d+) killed, (\d+) collected, level (\d+) )");
    std::smatch first, last;
    ASSERT_TRUE(std::regex_search(after.front(), first, standing)) << after.front();
    ASSERT_TRUE(std::regex_search(after.back(), last, standing)) << after.back();
    for (int group = 1; group <= 5; ++group) EXPECT_EQ(first[group], last[group]) << "the halted fight stands still: " << after.back();
    for (const std::string& line : after) EXPECT_NE(line.find("waiting for a skill pick"), std::string::npos) << line;
    EXPECT_EQ(PicksIn(after.back()), 0);
    EXPECT_EQ(LevelIn(after.back()), 2) << "one level-up, and nothing past it";
    for (const std::string& line : lines) EXPECT_FALSE(line.starts_with("warning") || line.starts_with("error")) << line;
}

TEST(HeadlessRun, ScriptsPickAtEveryLevelUpThroughThePanelWithEveryKindOfInput) {
    for (const std::string script : {"pick-every-level-up", "pick-with-keys", "pick-with-gamepad", "pick-with-touch"}) {
        SCOPED_TRACE(script);
        const std::vector<std::string> lines = RunHeadless("Game", 3000, "", 0, SampleScript(script));
        // The first fight's last line: a player who falls is led back through the menu (the
        // scripts' confirms press on) into a fight that starts again from level 1.
        const auto death = std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return line.find("the player died") != std::string::npos; });
        const auto last = std::find_if(std::make_reverse_iterator(death), lines.rend(), [](const std::string& line) {
            return line.find("velmora: ran 3000 frames") != std::string::npos || line.find(" enemies alive") != std::string::npos;
        });
        ASSERT_NE(last, lines.rend());
        const int picks = PicksIn(*last);
        const int level = LevelIn(*last);
        EXPECT_GE(level, 3) << *last;
        // Every level-up is answered by a pick, but for one whose panel may still be open at the
        // end, and one more waiting for its turn.
        EXPECT_LE(picks, level - 1) << *last;
        EXPECT_GE(picks, level - 3) << *last;
        for (const std::string& line : lines) EXPECT_FALSE(line.starts_with("warning") || line.starts_with("error")) << line;
    }
}

// The skills of a line with their levels: "skills [Fire Arrows 2, Shield 1]".
std::vector<std::pair<std::string, int>> SkillLevelsIn(const std::string& line) {
    static const std::regex skills(R"(, skills \[([^\]]*)\])");
    static const std::regex entry(R"(([^,]+) (\d+)(?:, |$))");
    std::vector<std::pair<std::string, int>> levels;
    std::smatch match;
    if (!std::regex_search(line, match, skills)) return levels;
    const std::string list = match[1].str();
    for (auto it = std::sregex_iterator(list.begin(), list.end(), entry); it != std::sregex_iterator(); ++it)
        levels.emplace_back((*it)[1].str(), std::stoi((*it)[2]));
    return levels;
}

// The game's own assets with quick levels (every orb worth 15), enemies that do no harm and fall
// at the first hit, a panel of one slot and a player who taps that slot five times a second. With
// one slot every offer is picked, so each skill is picked on the offer that retires it too and
// reaches its top level; levels reached together are offered one after the other.
TEST(HeadlessRun, AScriptedPlayerTakesEverySkillToItsTopLevelThroughThePanel) {
    const std::filesystem::path gameAssets = Scenes::Assets::Root();
    Tests::TempAssetRoot assets;
    std::filesystem::copy(gameAssets, assets.Root(), std::filesystem::copy_options::recursive);
    auto read = [&](const std::string& relative) {
        std::ifstream in(assets.Root() / relative);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    assets.Write("Resources/DataContainers/XpContainers/PlayerXpDataContainer.json",
                 R"({"type": "XpDataContainerSO", "_maxXp": 16, "_xpMultiplier": 1.05, "_defaultMaxXp": 16, "_defaultLevel": 1})");
    for (const auto& file : std::filesystem::directory_iterator(assets.Root() / "Templates" / "Enemies")) {
        const std::string relative = std::filesystem::relative(file.path(), assets.Root()).string();
        const std::string harmless = std::regex_replace(read(relative), std::regex(R"("(M..)Damage": [0-9]+)"), R"("$1Damage": 0)");
        ASSERT_NE(harmless, read(relative)) << relative << " has no damage";
        assets.Write(relative, std::regex_replace(harmless, std::regex(R"("MaxHealth": [0-9]+)"), R"("MaxHealth": 1)"));
    }
    for (const char* orb : {"ExpCommon", "ExpRare", "ExpLegend"}) {
        const std::string relative = std::string("Templates/Collectables/") + orb + ".json";
        assets.Write(relative, std::regex_replace(read(relative), std::regex(R"("Value": [0-9]+)"), R"("Value": 15)"));
    }

    std::string scene = read("Scenes/Game.json");
    const std::vector<std::pair<std::string, std::string>> changes = {
        {R"("CollectibleRange": 4 })", R"("CollectibleRange": 60 })"},
        {R"({ "name": "Slot2",)", R"({ "name": "Slot2", "active": false,)"},
        {R"({ "name": "Slot3",)", R"({ "name": "Slot3", "active": false,)"}};
    for (const auto& [from, to] : changes) {
        const size_t at = scene.find(from);
        ASSERT_NE(at, std::string::npos) << "no " << from << " in the Game scene";
        scene.replace(at, from.size(), to);
    }
    assets.Write("Scenes/Game.json", scene);
    assets.Write("tap-the-first-slot.txt", "0 every 0.2 mouse tap @SkillCanvas/SkillPanel/Slots/Slot1\n");

    App::AppOptions options;
    options.Headless = true;
    options.Frames = 9000;
    options.Scene = "Game";
    options.Seed = 20270101;
    options.InputScript = (assets.Root() / "tap-the-first-slot.txt").string();
    const std::vector<std::string> lines = RunLogged(options, 0);
    const auto closing = std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return line.find("velmora: ran 9000 frames") != std::string::npos; });
    ASSERT_NE(closing, lines.end());
    const auto levels = SkillLevelsIn(*closing);
    EXPECT_EQ(levels.size(), 11u) << *closing;
    for (const auto& [name, level] : levels) EXPECT_EQ(level, Skills::SkillManager::MaxUsagePerItem + 1) << name << " in " << *closing;
    EXPECT_EQ(closing->find("waiting for a skill pick"), std::string::npos) << *closing;
    // Every skill that strikes has struck. Harmless hits still meet the shield and the guards, but
    // how many depends on where the crowd stands, so those two are only required to be counted.
    std::smatch hits;
    ASSERT_TRUE(std::regex_search(*closing, hits, std::regex(R"(skill hits \[(\d+) arrows, (\d+) clouds, (\d+) strikes, (\d+) guardian, (\d+) absorbed, (\d+) shots stopped\])")))
        << *closing;
    for (int kind = 1; kind <= 4; ++kind) EXPECT_GT(std::stoi(hits[kind]), 0) << hits[0];
    for (const std::string& line : lines) EXPECT_FALSE(line.starts_with("warning") || line.starts_with("error")) << line;
}

// A whole round as a player plays it: the game opens on "Menu", the fight button starts a fight,
// the player walks with the keys, drags the on-screen joystick with the mouse and pushes a
// gamepad stick, picks at every level-up, dies, and the game-over panel's button leads back to
// "Menu"; the gold picked up is banked and the limbs are still saved.
TEST(HeadlessRun, AScriptedRoundGoesFromMenuToAFightAndBack) {
    App::AppOptions options;
    options.Headless = true;
    options.Frames = 9000;
    options.Seed = 5;
    options.InputScript = SampleScript("menu-fight-menu");
    int storedGold = -1;
    std::vector<Inventory::LimbAreaModel> areas;
    const std::vector<std::string> lines = RunLogged(options, 0, [&](Prefs::PreferenceStore& store) {
        storedGold = std::stoi(store.GetString("MainCurrency", "0"));
        Data::DataController data;
        for (const Tests::LimbAreaSeed& seed : Tests::TwoBladesAndAMortar()) areas.push_back(data.GetData<Inventory::LimbAreaModel>(seed.Area));
    });
    for (const std::string& line : lines) EXPECT_FALSE(line.starts_with("warning") || line.starts_with("error")) << line;

    const std::regex died(R"(fight at \d+ s: the player died at \((-?[0-9.]+), (-?[0-9.]+)\))");
    const auto death = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) { return std::regex_search(line, died); });
    ASSERT_NE(death, lines.end()) << "no fight to its end";
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return std::regex_search(line, died); }), 1)
        << "one fight only: the script stops in the menu";
    std::smatch where;
    std::regex_search(*death, where, died);
    EXPECT_GT(std::hypot(std::stof(where[1]), std::stof(where[2])), 1.0f) << "the player walked: " << *death;

    const std::regex report(R"(fight at \d+ s: wave .*, (\d+) gold, (health|player dead))");
    int gold = -1;
    for (const std::string& line : lines) {
        std::smatch match;
        if (std::regex_search(line, match, report)) gold = std::stoi(match[1]);
    }
    ASSERT_GE(gold, 0);
    const auto& closing = lines.back();
    EXPECT_NE(closing.find("velmora: ran 9000 frames of scene 'Menu'"), std::string::npos) << closing;
    EXPECT_EQ(closing.find("wave"), std::string::npos) << "no fight left in the world: " << closing;
    EXPECT_EQ(storedGold, gold) << "every pick-up banked";
    ASSERT_EQ(areas.size(), 3u);
    for (size_t i = 0; i < areas.size(); ++i) {
        EXPECT_EQ(areas[i].Path, Tests::TwoBladesAndAMortar()[i].Path);
        EXPECT_EQ(areas[i].itemLevel, Tests::TwoBladesAndAMortar()[i].Level);
    }
}

// A first launch on an empty store, played through the interface as a new player would
// (tests/input/first-launch.txt): the onboarding hands out its free limbs and starting gold, points
// at the fight button, and after the fight leads through the merge of the two free blades and the
// purchase of a blade. A restart then finds every record as it was left and onboards no more.
TEST(HeadlessRun, AFirstLaunchGoesThroughTheOnboardingOnceAndNeverAgain) {
    Tests::Prefs::TemporaryDirectory folder;
    const std::filesystem::path store = folder.Path() / "preferences.db";
    App::AppOptions options;
    options.Headless = true;
    options.Frames = 4500;
    options.Seed = 2;  // the two free blades come out of one asset, so they can merge
    options.InputScript = SampleScript("first-launch");
    const std::vector<std::string> lines = RunInStore(options, 0, store);
    for (const std::string& line : lines) EXPECT_FALSE(line.starts_with("warning") || line.starts_with("error")) << line;
    ASSERT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.find("the player died") != std::string::npos; }), 1);
    const std::regex report(R"(fight at \d+ s: wave .*, (\d+) gold, (health|player dead))");
    int gold = -1;
    for (const std::string& line : lines) {
        std::smatch match;
        if (std::regex_search(line, match, report)) gold = std::stoi(match[1]);
    }
    ASSERT_GE(gold, 0);

    std::map<std::string, std::string> after;
    const auto readBack = [&](Prefs::PreferenceStore& preferences) {
        std::map<std::string, std::string> values;
        for (const char* key : {"CharacterSlot_0", "CharacterSlot_1", "CharacterSlot_2", "CharacterSlot_3", "InventorySlot_0",
                                "InventorySlot_1", "LimbArea_0", "LimbArea_1", "LimbArea_3"})
            values[key] = preferences.GetString(key, "<none>");
        values["MainCurrency"] = preferences.GetString("MainCurrency", "<none>");
        values["CAN_ONBOARDING"] = std::to_string(preferences.GetInt("CAN_ONBOARDING", -1));
        values["ONBOARDING_STATE"] = std::to_string(preferences.GetInt("ONBOARDING_STATE", -1));
        return values;
    };
    InspectStore(store, [&](Prefs::PreferenceStore& preferences) { after = readBack(preferences); });
    EXPECT_EQ(after["CAN_ONBOARDING"], "1");
    EXPECT_EQ(after["ONBOARDING_STATE"], "11");
    EXPECT_EQ(after["MainCurrency"], std::to_string(150 + gold - 100)) << "starting gold, the fight's pick-ups, one blade bought";
    EXPECT_NE(after["CharacterSlot_0"].find(R"("ItemLevel":2,)"), std::string::npos) << "the two free blades merged: " << after["CharacterSlot_0"];
    EXPECT_NE(after["CharacterSlot_3"].find(R"("LimbType":0,)"), std::string::npos) << after["CharacterSlot_3"];
    EXPECT_NE(after["InventorySlot_0"].find(R"("LimbType":1,)"), std::string::npos) << "the bought blade: " << after["InventorySlot_0"];
    EXPECT_EQ(after["LimbArea_0"], R"({"Path":"Items/Melee/MeleeCommon","itemLevel":2})");
    EXPECT_EQ(after["LimbArea_3"], "<none>") << "the merged-away blade's area is empty";

    options.Frames = 90;
    options.InputScript.clear();
    const std::vector<std::string> again = RunInStore(options, 0, store);
    for (const std::string& line : again) EXPECT_FALSE(line.starts_with("warning") || line.starts_with("error")) << line;
    std::map<std::string, std::string> restarted;
    InspectStore(store, [&](Prefs::PreferenceStore& preferences) { restarted = readBack(preferences); });
    EXPECT_EQ(restarted, after) << "a restart changes nothing and hands out nothing";
}

// The fight's randomness all comes from baked seeds: given one seed, a run plays again exactly.
TEST(HeadlessRun, ASeedPlaysTheSameFightAgain) {
    auto fightReports = [](uint32_t seed) {
        App::AppOptions options;
        options.Headless = true;
        options.Frames = 900;
        options.Scene = "Game";
        options.Seed = seed;
        std::vector<std::string> reports;
        for (const std::string& line : RunLogged(options, 0))
            // The periodic reports; the halt notice shares their prefix, the closing line's run time varies.
            if (line.find("fight at") != std::string::npos && line.find("enemies alive") != std::string::npos)
                reports.push_back(line);
        return reports;
    };
    const std::vector<std::string> first = fightReports(7);
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(fightReports(7), first);
}

TEST(HeadlessRun, SaysNothingOfAFightInASceneWithoutOne) {
    for (const std::string& line : RunHeadless("Test", 200)) {
        EXPECT_EQ(line.find("fight at"), std::string::npos) << line;
        EXPECT_EQ(line.find("enemies alive"), std::string::npos) << line;
    }
}

bool NoOpenGL(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) { return line.find("no OpenGL") != std::string::npos; });
}

TEST(HeadlessRun, WritesTheLastFrameWithThePlayerInTheMiddleWhenAskedForAScreenshot) {
    Tests::RenderSupport::MakeOffscreenRenderer(16, 16);
    Tests::Prefs::TemporaryDirectory folder;
    const std::string path = (folder.Path() / "fight.png").string();
    const std::vector<std::string> lines = RunHeadless("Game", 30, path);
    if (NoOpenGL(lines)) GTEST_SKIP() << "no OpenGL context here";
    ASSERT_TRUE(std::filesystem::exists(path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 1280);
    EXPECT_EQ(rgba->h, 720);
    const auto* centre = static_cast<const uint8_t*>(rgba->pixels) + (rgba->h / 2) * rgba->pitch + (rgba->w / 2) * 4;
    // The camera follows the player, whose body is blue.
    EXPECT_GT(int(centre[2]), int(centre[0]) + 60) << int(centre[0]) << " " << int(centre[1]) << " " << int(centre[2]);
    SDL_FreeSurface(rgba);
}

TEST(HeadlessRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
    Tests::RenderSupport::MakeOffscreenRenderer(16, 16);
    Tests::Prefs::TemporaryDirectory folder;
    const std::string path = (folder.Path() / "missing" / "fight.png").string();
    const std::vector<std::string> lines = RunHeadless("Test", 3, path, 1);
    const bool named = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.starts_with("error") && line.find(path) != std::string::npos;
    });
    EXPECT_TRUE(named) << "an error naming the file";
}

// SDL turns Ctrl-C and the window manager's close into a quit event. A run that has nothing to
// show (headless, or a window without OpenGL) must still hear it, or it can only be killed.
TEST(QuitRequest, EndsARunWithoutAWindow) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    const std::string kept = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    for (const bool headless : {true, false}) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
        App::AppOptions options;
        options.Headless = headless;
        options.Frames = 20;
        options.TargetFps = 1000;
        options.Scene = "Test";
        const std::vector<std::string> lines = RunLogged(options, 0);
        if (!headless) {
            EXPECT_TRUE(NoOpenGL(lines)) << "the dummy video driver has no OpenGL";
        }
        const std::string stopped =
            std::string("velmora: ran 1 frames of scene 'Test' ") + (headless ? "headless" : "in a window");
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(stopped) != std::string::npos; }))
            << (headless ? "headless" : "windowed") << ": the run ends after the frame that saw the request";
        SDL_FlushEvent(SDL_QUIT);
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    if (previous) setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
}

// Raises a signal at itself when created (that is, while its scene loads), or in its update of the
// given frame.
class SignalRaiser final : public Scenes::Component {
public:
    int32_t Signal = SIGTERM;
    int32_t OnFrame = 0;  // 0: when created

    void OnCreate() override {
        if (OnFrame == 0) raise(Signal);
    }
    void OnUpdate() override {
        if (++_frames == OnFrame) raise(Signal);
    }

private:
    int32_t _frames = 0;
};

// The game's own assets and a scene "Stop" whose one object raises the signal; each case runs the
// game in a fresh process, since the signal may end it.
class StopSignal : public ::testing::Test {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        static const bool registered = [] {
            Scenes::TypeRegistry::Component<SignalRaiser>("TestSignalRaiser")
                .Field("Signal", &SignalRaiser::Signal)
                .Field("OnFrame", &SignalRaiser::OnFrame);
            return true;
        }();
        (void)registered;
        std::filesystem::copy(_gameAssets, _assets.Root(), std::filesystem::copy_options::recursive);
    }

    App::AppOptions Options(int signal, int onFrame) {
        _assets.Write("Scenes/Stop.json", R"({"name": "Stop", "objects": [{"name": "Raiser", "components": [
            {"type": "TestSignalRaiser", "Signal": )" + std::to_string(signal) + R"(, "OnFrame": )" + std::to_string(onFrame) +
                                              "}]}]}");
        App::AppOptions options;
        options.Headless = true;
        options.Frames = 100;
        options.Scene = "Stop";
        options.PrefsPath = (_prefs.Path() / "preferences.db").string();
        return options;
    }

    const std::filesystem::path _gameAssets = Scenes::Assets::Root();
    Tests::TempAssetRoot _assets;
    Tests::Prefs::TemporaryDirectory _prefs;
};

TEST_F(StopSignal, DuringTheLoadEndsTheRunAtOnceSayingSo) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const App::AppOptions options = Options(signal, 0);
        EXPECT_EXIT(std::exit(RunGame(options) + 100), ::testing::ExitedWithCode(128 + signal),
                    std::string("velmora: stopped by ") + (signal == SIGTERM ? "SIGTERM" : "SIGINT") +
                        " while loading scene 'Stop'");
    }
}

TEST_F(StopSignal, DuringTheFramesEndsTheRunAfterThatFrame) {
    const App::AppOptions options = Options(SIGTERM, 3);
    EXPECT_EXIT(std::exit(RunGame(options)), ::testing::ExitedWithCode(0),
                "SIGTERM received; ending the run.*velmora: ran 3 frames of scene 'Stop' headless");
}

}  // namespace
