// UIPausePanelController: the fight's pause button and pause panel. Before its first frame it
// fills the panel's list with one hidden entry per skill. The pause button (a click sound when
// there is a sound manager) shows the panel, hides itself, stops the game through the game manager
// and shows the entries of the skills taken so far at their levels; resume hides the panel and
// the entries, shows the pause button and plays the game again. Exit removes the player and what
// the fight made (DestroyPlayerSystem), plays the game, and 0.25 s later loads "Menu".
//
// Exit acts once: later clicks, and the other buttons, do nothing once it has been chosen. The
// wait before the load is the component's own task, so a controller gone in between loads nothing.
// Buttons are listened to while enabled.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Task.h"
#include "engine/ui/Button.h"
#include "game/frontend/hud/UISkillObjectController.h"
#include "game/frontend/skills/SkillManager.h"

namespace Velmora::Hud {

class UIPausePanelController final : public Scenes::Component {
public:
    static constexpr const char* ExitSceneName = "Menu";
    static constexpr float ExitDelay = 0.25f;

    Scenes::Handle<Skills::SkillManager> skillManager;
    Scenes::Handle<UISkillObjectController> skillObject;
    Scenes::Handle<Scenes::SceneObject> skillParent;
    Scenes::Handle<Scenes::SceneObject> pausePanel;
    Scenes::Handle<Ui::Button> resumeButton;
    Scenes::Handle<Ui::Button> exitButton;
    Scenes::Handle<Ui::Button> pauseButton;

    const std::vector<Scenes::Handle<UISkillObjectController>>& Entries() const { return _allSkills; }

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void HandleOnPause();
    void HandleOnResume();
    void HandleOnExit();
    void BuildSkillList();
    void ShowTakenSkills();
    void HideSkills();
    Scenes::Task<> LoadExitScene();

    std::vector<Scenes::Handle<UISkillObjectController>> _allSkills;
    bool _exiting = false;
};

}  // namespace Velmora::Hud
