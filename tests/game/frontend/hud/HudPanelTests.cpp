// The Game scene's HUD and panels through real scene objects: the level text, the experience and
// health bars, the pause panel driven by clicks through the event system, the exit to "Menu", the
// warning panel and the game-over panel after the player dies.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/TypeRegistry.h"
#include "game/components/GameStateComponents.h"
#include "game/core/EventBinding.h"
#include "game/events/PlayPauseGameEvent.h"
#include "game/frontend/hud/BarFill.h"
#include "game/frontend/hud/GameOverController.h"
#include "game/frontend/hud/UIPausePanelController.h"
#include "game/frontend/hud/WarningPanelController.h"
#include "game/frontend/managers/GameManager.h"
#include "game/lobby/currency/CurrencyManager.h"
#include "tests/game/TempAssetRoot.h"
#include "tests/game/frontend/hud/HudSceneFixture.h"

namespace {

using namespace Velmora;
using Enums::GameStateType;
using Hud::UISkillObjectController;

// Each path names a top-level object and then its children, as Object() looks them up. Renaming an
// object in the Game scene means changing its path here too.
constexpr const char* LevelText = "HudCanvas/Hud/LevelText";
constexpr const char* XpFill = "HudCanvas/Hud/XpBar/Fill";
constexpr const char* HealthFill = "HudCanvas/Hud/HealthBar/Fill";
constexpr const char* PauseButton = "HudCanvas/Hud/PauseButton";
constexpr const char* PausePanel = "HudCanvas/PauseMenu/PausePanel";
constexpr const char* ResumeButton = "HudCanvas/PauseMenu/PausePanel/Card/ResumeButton";
constexpr const char* ExitButton = "HudCanvas/PauseMenu/PausePanel/Card/ExitButton";
constexpr const char* GameOverPanel = "OverlayCanvas/GameOver/GameOverPanel";
constexpr const char* GameOverSkills = "OverlayCanvas/GameOver/GameOverPanel/Card/Skills";
constexpr const char* WarningPanel = "OverlayCanvas/WarningPanel/Panel";
constexpr const char* WarningText = "OverlayCanvas/WarningPanel/Panel/Message";

class HudPanels : public Tests::HudScene {
protected:
    Hud::UIPausePanelController& Pause() { return Get<Hud::UIPausePanelController>("HudCanvas/PauseMenu"); }
    // An entry's handle can be empty, so it is checked before use. Activity is judged through the
    // whole hierarchy, so entries under a closed panel do not count even if they are active
    // themselves.
    std::vector<UISkillObjectController*> ShownEntries() {
        std::vector<UISkillObjectController*> shown;
        for (const auto& handle : Pause().Entries())
            if (UISkillObjectController* entry = handle.Get(); entry && entry->Owner().ActiveInHierarchy()) shown.push_back(entry);
        return shown;
    }
    // The blow exceeds the current health by 1000, so it kills whatever the scene's settings give
    // the player. Damage already runs one frame; the second lets what follows from the death
    // happen before the case goes on.
    void Die() {
        Damage(PlayerHealth().CurrentHealth + 1000.0f);
        RunFor(Frame);
    }
};

TEST_F(HudPanels, TheLevelTextStartsAtLevelOneAndTheBarsFollowTheFight) {
    EXPECT_EQ(TextOf(LevelText), "Level:1");
    EXPECT_EQ(FillOf(XpFill), 0.0f);
    EXPECT_EQ(FillOf(HealthFill), 1.0f) << "the sender's first report is the full health";

    experience->SumXp(4);
    EXPECT_FLOAT_EQ(FillOf(XpFill), 4.0f / 10.0f);
    PickSkill(1);  // a level-up: the text follows, the bar starts again
    EXPECT_EQ(TextOf(LevelText), "Level:2");
    EXPECT_EQ(FillOf(XpFill), 0.0f);

    const float max = PlayerHealth().MaxHealth;
    // The blows are shares of the maximum, so the expected fills hold for any health setting: 1 -
    // 0.25 = 0.75, then 0.75 - 0.5 = 0.25.
    Damage(max / 4);
    EXPECT_FLOAT_EQ(FillOf(HealthFill), 0.75f);
    Damage(max / 2);
    EXPECT_FLOAT_EQ(FillOf(HealthFill), 0.25f);
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

TEST_F(HudPanels, AHealthBarWithNoMaximumShowsEmpty) {
    RunFor(2.0f);  // past the limbs' hand-over of the player's health
    // The maximum becomes 0 while 5 health is left. Dividing the two gives infinity, which a clamp
    // alone would turn into a full bar instead of an empty one.
    world.EntityManager().SetComponentData(Player(), Components::HealthData{{}, 0.0f, 5.0f});
    RunFor(Frame);
    // Makes sure no system put a maximum back during the frame; otherwise the checks below would
    // look at an ordinary bar.
    ASSERT_EQ(PlayerHealth().MaxHealth, 0.0f);
    EXPECT_EQ(FillOf(HealthFill), 0.0f);
    EXPECT_FALSE(std::isnan(FillOf(HealthFill)));
}

TEST(HudBarFill, IsTheShareHeldToABarAndEmptyWithoutAMaximum) {
    struct Case {
        float current, max, fill;
    };
    // Each row is current, maximum and expected fill. -20 of 300 is held up to 0, and 400 of 300,
    // about 1.33, down to 1. A zero or negative maximum gives 0, and so must a current value that
    // is not a number, which slips through ordinary comparisons.
    for (const Case& c : {Case{5, 10, 0.5f}, Case{0, 0, 0}, Case{5, 0, 0}, Case{5, -10, 0}, Case{-20, 300, 0}, Case{400, 300, 1},
                          Case{NAN, 10, 0}, Case{5, INFINITY, 0}}) {
        SCOPED_TRACE(testing::Message() << c.current << " / " << c.max);
        // Exact comparison is fine here, since 0, 0.5 and 1 are all represented exactly as floats.
        EXPECT_EQ(Hud::BarFill(c.current, c.max), c.fill);
    }
}

TEST_F(HudPanels, PauseShowsTheSkillsTakenAndHaltsTheWorldAndResumeUndoesBoth) {
    ASSERT_EQ(Pause().Entries().size(), manager->GetAllSkills().size()) << "one hidden entry per skill";
    Abstracts::Controllers::ISkillController* first = PickSkill(1);
    Abstracts::Controllers::ISkillController* second = PickSkill(2);
    ASSERT_EQ(WorldState(), GameStateType::Play);
    // The expected number of entries comes from the manager's own list, so the case does not
    // assume that two picks make two different skills.
    const std::vector<Abstracts::Controllers::ISkillController*> taken = manager->GetActiveSkills();

    Click(PauseButton);
    EXPECT_TRUE(Shown(PausePanel));
    EXPECT_FALSE(Shown(PauseButton));
    EXPECT_EQ(WorldState(), GameStateType::Pause);
    // The state is held both in the world and in the game manager, and pausing has to change the
    // two together.
    EXPECT_EQ(Managers::GameManager::Instance()->GameState(), GameStateType::Pause);
    const std::vector<UISkillObjectController*> shown = ShownEntries();
    ASSERT_EQ(shown.size(), taken.size());
    for (UISkillObjectController* entry : shown) {
        SCOPED_TRACE(entry->nameText->GetText());
        EXPECT_TRUE(entry->Skill == first || entry->Skill == second);
        // Canvas data is indexed from 0 while levels count from 1, so a skill at level 1 is
        // described by index 0. The level text shows the level itself.
        const Skills::SkillCanvasData canvas = entry->Skill->GetCanvasData(entry->Skill->GetLevel() - 1);
        EXPECT_EQ(entry->nameText->GetText(), canvas.Name);
        EXPECT_EQ(entry->levelText->GetText(), std::to_string(entry->Skill->GetLevel()));
        EXPECT_EQ(entry->skillImage->Sprite, canvas.Icon);
    }

    Click(ResumeButton);
    EXPECT_FALSE(Shown(PausePanel));
    EXPECT_TRUE(Shown(PauseButton));
    EXPECT_EQ(WorldState(), GameStateType::Play);
    EXPECT_TRUE(ShownEntries().empty());
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

// The arrows walk the player too: walking and confirming during play must not reach the pause
// button, while the open panel's buttons are there for the keys.
TEST_F(HudPanels, TheKeysLeaveThePauseButtonAloneAndReachTheOpenPanelsButtons) {
    PressKey(Input::Key::RightArrow);
    PressKey(Input::Key::Enter);
    EXPECT_FALSE(Shown(PausePanel));
    EXPECT_EQ(WorldState(), GameStateType::Play);

    Click(PauseButton);
    PressKey(Input::Key::Enter);
    EXPECT_EQ(events.Selected(), &Object(ResumeButton)) << "the first confirm only selects";
    PressKey(Input::Key::Enter);
    EXPECT_FALSE(Shown(PausePanel));
    EXPECT_EQ(WorldState(), GameStateType::Play);
}

// All entries exist but stay hidden here; the panel must still open and halt the world.
TEST_F(HudPanels, PausingWithNoSkillTakenShowsAnEmptyList) {
    Click(PauseButton);
    EXPECT_TRUE(Shown(PausePanel));
    EXPECT_EQ(WorldState(), GameStateType::Pause);
    EXPECT_TRUE(ShownEntries().empty());
}

// Once exit is chosen nothing on the panel acts again: a second exit would queue a removal for
// whichever player comes next, a resume would raise the fight's state once more.
TEST_F(HudPanels, ExitRemovesThePlayerResumesAndLoadsMenuOnceForAnyNumberOfClicks) {
    std::vector<GameStateType> raised;
    EventBuses::EventBinding<EventBuses::PlayPauseGameEvent> binding;
    binding.Add(EventBuses::EventBinding<EventBuses::PlayPauseGameEvent>::WithArgsHandler::FromCallable(
        [&](EventBuses::PlayPauseGameEvent event) { raised.push_back(event.GameState); }));
    EventBuses::EventBus<EventBuses::PlayPauseGameEvent>::Register(binding);
    Click(PauseButton);
    Click(ExitButton);
    // Click has run two frames by now. The player's removal and the return to play happen within
    // them, while the menu load waits until later, so the panel is still there for the clicks
    // below.
    EXPECT_EQ(WorldState(), GameStateType::Play) << "the world is set going before the scene goes";
    EXPECT_FALSE(PlayerExists());
    Click(ExitButton);
    Click(ResumeButton);
    // One pause and one play from the first two clicks; a later click that still acted would add a
    // third element.
    EXPECT_EQ(raised, (std::vector<GameStateType>{GameStateType::Pause, GameStateType::Play}));
    // Taken off the bus while the vector its callback writes to still exists.
    EventBuses::EventBus<EventBuses::PlayPauseGameEvent>::Deregister(binding);
    RunFor(1.0f);
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Menu");
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

TEST_F(HudPanels, TheExitWaitEndsWithThePauseControllerSoNoMenuLoadsAfterIt) {
    Click(PauseButton);
    Click(ExitButton);
    // The exit has been chosen but its wait is still running. Destroying the object that holds the
    // controller must end that wait too.
    scenes.Destroy(Object("HudCanvas/PauseMenu"));
    // The same second is enough for the menu to load in the case above, so a wait that had
    // survived would show here.
    RunFor(1.0f);
    EXPECT_EQ(menuLoads, 0);
    EXPECT_FALSE(scenes.IsLoadPending());
}

// The fight loaded from the game's assets, then an asset tree without the "Menu" scene.
class HudWithoutMenu : public HudPanels {
protected:
    HudWithoutMenu() { standInMenu = false; }
    void SetUp() override {
        HudPanels::SetUp();
        // Only now, with the fight loaded, does the empty tree take over, so the menu is the load
        // that fails. The member is optional for this reason: a plain one would be constructed
        // before SetUp runs.
        treeWithoutMenu.emplace();
    }
    std::optional<Tests::TempAssetRoot> treeWithoutMenu;
};

TEST_F(HudWithoutMenu, AnExitToAMissingMenuIsReportedAndTheFightSceneStays) {
    Click(PauseButton);
    Click(ExitButton);
    // The failed load happens inside a frame, so it has to end as a logged complaint and not as an
    // exception out of the frame loop.
    EXPECT_NO_THROW(RunFor(1.0f));
    const std::vector<std::string> complaints = Complaints();
    // Stops the case when the count is wrong, since front() below needs an element.
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_NE(complaints.front().find("loading scene 'Menu' failed: not found"), std::string::npos) << complaints.front();
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Game");
}

TEST_F(HudPanels, TwoWarningsASecondApartStackAndHideTogetherThreeSecondsAfterTheSecond) {
    Hud::WarningPanelController* warnings = Hud::WarningPanelController::Instance();
    ASSERT_NE(warnings, nullptr);
    EXPECT_FALSE(Shown(WarningPanel));
    warnings->SetMessage("Not enough gold");
    EXPECT_TRUE(Shown(WarningPanel));
    RunFor(1.0f);
    warnings->SetMessage("No free slot");
    EXPECT_EQ(TextOf(WarningText), "Not enough gold\nNo free slot");
    // The messages come at 0 and 1.0 seconds, which puts this check at about 3.8: past the 3.0 at
    // which the first alone would have closed, short of the 4.0 set by the second. The next step
    // reaches 4.1.
    RunFor(2.8f);
    EXPECT_TRUE(Shown(WarningPanel)) << "the second message restarted the wait";
    RunFor(0.3f);
    EXPECT_FALSE(Shown(WarningPanel));
    EXPECT_EQ(TextOf(WarningText), "");
    warnings->SetMessage("Again");
    EXPECT_EQ(TextOf(WarningText), "Again") << "a panel that closed starts afresh";
}

class HudGameOver : public HudPanels {
protected:
    // The total is saved before the base SetUp brings up the fight, so the 100 is already there
    // when the fight's gold starts to count.
    void SetUp() override {
        // Gold already saved before this fight is not this fight's.
        preferences.Store().SetString("MainCurrency", "100");
        HudPanels::SetUp();
    }
};

TEST_F(HudGameOver, TwoSecondsAfterDeathThePanelSumsUpTheLevelTheGoldPickedAndTheSkills) {
    Abstracts::Controllers::ISkillController* skill = PickSkill(1);
    PickGold(5);
    PickGold(7);
    // The saved total is 100 + 5 + 7 = 112, while the panel must show only the 12 picked up in
    // this fight.
    ASSERT_EQ(Managers::CurrencyManager::CurrencyController().Get(), 112);
    Die();
    EXPECT_FALSE(Shown(GameOverPanel));
    // 1.8 and then 0.3 more seconds put one check on each side of the two-second wait.
    RunFor(1.8f);
    EXPECT_FALSE(Shown(GameOverPanel));
    RunFor(0.3f);
    EXPECT_TRUE(Shown(GameOverPanel));
    EXPECT_EQ(TextOf("OverlayCanvas/GameOver/GameOverPanel/Card/GoldValue"), "12");
    EXPECT_EQ(TextOf("OverlayCanvas/GameOver/GameOverPanel/Card/LevelValue"), "2");
    const std::vector<Scenes::SceneObject*> entries = Object(GameOverSkills).ChildObjects();
    // Only skills taken get an entry here, unlike the pause panel, which keeps a hidden one for
    // each skill. The assertion also guards front() below.
    ASSERT_EQ(entries.size(), 1u);
    auto* entry = entries.front()->GetComponent<UISkillObjectController>();
    EXPECT_EQ(entry->Skill, skill) << entry->nameText->GetText() << " shown, " << skill->GetCanvasData(0).Name << " picked";
    EXPECT_EQ(entry->levelText->GetText(), "1");
    EXPECT_TRUE(entries.front()->ActiveInHierarchy());
    RunFor(3.0f);
    EXPECT_TRUE(Shown(GameOverPanel)) << "it stays for the rest of the scene";
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

TEST_F(HudGameOver, WithNothingPickedUpTheGoldEarnedIsZeroAndTheListEmpty) {
    Die();
    RunFor(2.5f);
    EXPECT_TRUE(Shown(GameOverPanel));
    EXPECT_EQ(TextOf("OverlayCanvas/GameOver/GameOverPanel/Card/GoldValue"), "0");
    EXPECT_EQ(TextOf("OverlayCanvas/GameOver/GameOverPanel/Card/LevelValue"), "1");
    EXPECT_TRUE(Object(GameOverSkills).ChildObjects().empty());
}

TEST_F(HudGameOver, TheWaitForThePanelEndsWithItsController) {
    Die();
    RunFor(1.0f);
    // Destroys the controller alone, not its object, so the panel can still be looked up
    // afterwards. The waits add up to 3 seconds, well past the 2 the panel would need.
    scenes.Destroy(Get<Hud::GameOverController>("OverlayCanvas/GameOver"));
    RunFor(2.0f);
    EXPECT_FALSE(Shown(GameOverPanel));
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

// The interface as drawn in windows of both shapes: every piece inside the window, the HUD's
// pieces clear of one another, the panels' cards whole.
TEST_F(HudPanels, TheInterfaceFitsWideAndSquarerWindows) {
    // Opens the pause panel so that its card and buttons are active when the interface is laid
    // out.
    Click(PauseButton);
    // Two windows of 16:9 and two of 4:3, at different sizes within each shape.
    for (const float2 window : {float2{1920, 1080}, float2{1280, 720}, float2{1024, 768}, float2{1600, 1200}}) {
        SCOPED_TRACE(testing::Message() << window.x << " x " << window.y);
        Render::DrawList2D list;
        // Building the interface for a window size places the rectangles, so it has to come before
        // any ScreenRect is read. The draw list itself is not examined.
        Ui::UiRenderer::Build(scenes, window, list);
        const auto rect = [&](const char* path) { return Get<Ui::RectTransform>(path).ScreenRect(); };
        const auto inside = [&](const char* path) {
            const Render::Rect2D r = rect(path);
            EXPECT_GE(r.X, 0) << path;
            EXPECT_GE(r.Y, 0) << path;
            // The hundredth of a pixel allows for rounding in the scaled float positions.
            EXPECT_LE(r.X + r.Width, window.x + 0.01f) << path;
            EXPECT_LE(r.Y + r.Height, window.y + 0.01f) << path;
        };
        const auto apart = [&](const char* a, const char* b) {
            const Render::Rect2D p = rect(a), q = rect(b);
            // Strict comparisons let pieces touch: one ending at x = 100 and one starting at 100
            // do not overlap.
            const bool overlap = p.X < q.X + q.Width && q.X < p.X + p.Width && p.Y < q.Y + q.Height && q.Y < p.Y + p.Height;
            EXPECT_FALSE(overlap) << a << " and " << b;
        };
        for (const char* path : {LevelText, "HudCanvas/Hud/XpBar", "HudCanvas/Hud/HealthBar", PauseButton,
                                 "HudCanvas/PauseMenu/PausePanel/Card", "OverlayCanvas/GameOver/GameOverPanel/Card", WarningPanel})
            inside(path);
        apart(LevelText, "HudCanvas/Hud/XpBar");
        apart("HudCanvas/Hud/XpBar", PauseButton);
        apart(LevelText, "HudCanvas/Hud/HealthBar");
        apart(ResumeButton, ExitButton);
        // More than 640 pixels in the 1920 window, and more than about 341 in the 1024 one.
        EXPECT_GT(rect("HudCanvas/Hud/XpBar").Width, window.x / 3) << "the bar stretches with the window";
    }
}

}  // namespace
