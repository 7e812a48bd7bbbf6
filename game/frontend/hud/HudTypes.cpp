/*
 * Describes the fight's on-screen components, along with the navigation button and the gold
 * display, to the scene type registry. Each group function ties field names to members and, where
 * a component cannot work without a reference, adds a check that throws a FieldError for the first
 * one left empty. The strings are the names files use, so they have to stay as they are even when
 * a member is renamed. One public function runs all the groups, a single time.
 */
#include "game/frontend/hud/HudTypes.h"

#include <mutex>
#include <string>

#include "engine/scene/FieldError.h"
#include "engine/scene/FieldRange.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frontend/hud/GameOverController.h"
#include "game/frontend/hud/GameOverInformationController.h"
#include "game/frontend/hud/LevelDisplay.h"
#include "game/frontend/hud/NavigationButton.h"
#include "game/frontend/hud/PlayerHealthBarDisplay.h"
#include "game/frontend/hud/UIPausePanelController.h"
#include "game/frontend/hud/UISkillObjectController.h"
#include "game/frontend/hud/WarningPanelController.h"
#include "game/frontend/hud/XpImageDisplay.h"
#include "game/lobby/currency/UICurrencyManager.h"

namespace Velmora::Hud {

namespace {

using Scenes::FieldError;
using Scenes::TypeRegistry;

// Every reference a script cannot do without, in the order of the fields.
template <class Reference>
void Require(const Reference& reference, const char* field, const char* what) {
    // The last argument completes the sentence: "image to fill" becomes "names no image to fill".
    // It works for any reference type that has IsEmpty, so handles to texts, images and objects
    // share it.
    if (reference.IsEmpty()) throw FieldError::At(field, std::string("names no ") + what);
}

// Each of these displays has a single reference, the text or image it writes to, and is rejected
// without it.
void RegisterBars() {
    TypeRegistry::Component<LevelDisplay>("LevelDisplay")
        .Field("_levelText", &LevelDisplay::_levelText)
        .Check([](const LevelDisplay& display) { Require(display._levelText, "_levelText", "text to show the level in"); });
    TypeRegistry::Component<XpImageDisplay>("XpImageDisplay")
        .Field("_xpImage", &XpImageDisplay::_xpImage)
        .Check([](const XpImageDisplay& display) { Require(display._xpImage, "_xpImage", "image to fill"); });
    TypeRegistry::Component<PlayerHealthBarDisplay>("PlayerHealthBarDisplay")
        .Field("_healthBarImage", &PlayerHealthBarDisplay::_healthBarImage)
        .Check([](const PlayerHealthBarDisplay& display) { Require(display._healthBarImage, "_healthBarImage", "image to fill"); });
}

void RegisterPausePanel() {
    // This one has no check, so an entry may leave out its name, level or image.
    TypeRegistry::Component<UISkillObjectController>("UISkillObjectController")
        .Field("nameText", &UISkillObjectController::nameText)
        .Field("levelText", &UISkillObjectController::levelText)
        .Field("skillImage", &UISkillObjectController::skillImage);
    TypeRegistry::Component<UIPausePanelController>("UIPausePanelController")
        .Field("skillManager", &UIPausePanelController::skillManager)
        .Field("skillObject", &UIPausePanelController::skillObject)
        .Field("skillParent", &UIPausePanelController::skillParent)
        .Field("pausePanel", &UIPausePanelController::pausePanel)
        .Field("resumeButton", &UIPausePanelController::resumeButton)
        .Field("exitButton", &UIPausePanelController::exitButton)
        .Field("pauseButton", &UIPausePanelController::pauseButton)
        .Check([](const UIPausePanelController& pause) {
            // The first empty reference ends the check, so errors come one at a time: with both
            // skillParent and exitButton missing, only skillParent is reported. Keeping the order
            // of the fields makes the reported one the topmost gap.
            Require(pause.skillManager, "skillManager", "skill manager to list the skills of");
            Require(pause.skillObject, "skillObject", "skill entry to copy into the list");
            Require(pause.skillParent, "skillParent", "object to hold the skill list");
            Require(pause.pausePanel, "pausePanel", "panel to show");
            // The three buttons share the same wording; the field name in the error tells them
            // apart.
            Require(pause.resumeButton, "resumeButton", "button");
            Require(pause.exitButton, "exitButton", "button");
            Require(pause.pauseButton, "pauseButton", "button");
        });
}

void RegisterWarningPanel() {
    // The open time has to be above 0, so 0 itself is refused, unlike a range made with
    // AtLeast(0). The range covers the number, and the check below covers the two references.
    TypeRegistry::Component<WarningPanelController>("WarningPanelController")
        .Field("dontDestroyOnLoad", &WarningPanelController::dontDestroyOnLoad)
        .Field("panel", &WarningPanelController::panel)
        .Field("warningMessageText", &WarningPanelController::warningMessageText)
        .Field("defaultWarningMessageOpenTime", &WarningPanelController::defaultWarningMessageOpenTime, Scenes::FieldRange::Above(0))
        .Check([](const WarningPanelController& warning) {
            Require(warning.panel, "panel", "panel to show");
            Require(warning.warningMessageText, "warningMessageText", "text to show the warnings in");
        });
}

void RegisterGameOver() {
    // All five references are required, though the controller still tests each handle before using
    // it: the check looks at whether a reference was named, while the object behind it can be gone
    // by the time the player dies.
    TypeRegistry::Component<GameOverInformationController>("GameOverInformationController")
        .Field("goldText", &GameOverInformationController::goldText)
        .Field("levelText", &GameOverInformationController::levelText)
        .Field("skillManager", &GameOverInformationController::skillManager)
        .Field("skillObject", &GameOverInformationController::skillObject)
        .Field("skillParent", &GameOverInformationController::skillParent)
        .Check([](const GameOverInformationController& information) {
            Require(information.goldText, "goldText", "text to show the gold earned in");
            Require(information.levelText, "levelText", "text to show the level in");
            Require(information.skillManager, "skillManager", "skill manager to list the skills of");
            Require(information.skillObject, "skillObject", "skill entry to copy into the list");
            Require(information.skillParent, "skillParent", "object to hold the skill list");
        });
    // The information controller is a component of its own, reached through a handle, so the two
    // are registered separately and may sit on different objects.
    TypeRegistry::Component<GameOverController>("GameOverController")
        .Field("_gameOverPanel", &GameOverController::_gameOverPanel)
        .Field("informationController", &GameOverController::informationController)
        .Check([](const GameOverController& gameOver) {
            Require(gameOver._gameOverPanel, "_gameOverPanel", "panel to show");
            Require(gameOver.informationController, "informationController", "GameOverInformationController to fill the panel");
        });
}

void RegisterNavigation() {
    // Its check is a named function declared outside this file's own helpers, where the other
    // components here use a lambda around Require.
    TypeRegistry::Component<NavigationButton>("NavigationButton")
        .Field("_sceneName", &NavigationButton::_sceneName)
        .Field("_button", &NavigationButton::_button)
        .Check(CheckNavigationButton);
    // Only the text is required; rectTransform may stay empty. The type belongs to the Managers
    // namespace but is registered with the rest of the display components.
    TypeRegistry::Component<Managers::UICurrencyManager>("UICurrencyManager")
        .Field("goldText", &Managers::UICurrencyManager::goldText)
        .Field("rectTransform", &Managers::UICurrencyManager::rectTransform)
        .Check([](const Managers::UICurrencyManager& display) { Require(display.goldText, "goldText", "text to show the gold in"); });
}

}  // namespace

// A new group has to be called from this body to be registered at all. The flag is a function
// static, so repeated calls share it, and a call made while another thread is still registering
// returns only once that is done.
void RegisterHudTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterBars();
        RegisterPausePanel();
        RegisterWarningPanel();
        RegisterGameOver();
        RegisterNavigation();
    });
}

}  // namespace Velmora::Hud
