/*
 * Writes a skill's name, level and icon into the widgets of one list entry, skipping a widget
 * whose handle finds nothing.
 */
#include "game/frontend/hud/UISkillObjectController.h"

namespace Velmora::Hud {

void UISkillObjectController::Initialize(const std::string& name, const std::string& level, const std::string& picture,
                                         Abstracts::Controllers::ISkillController* skill) {
    Skill = skill;
    if (Ui::Text* text = nameText.Get()) text->SetText(name);
    SetLevel(level, picture);
}

// Separate from Initialize so that the pause panel can refresh level and icon while name and Skill
// stay.
void UISkillObjectController::SetLevel(const std::string& level, const std::string& picture) {
    if (Ui::Text* text = levelText.Get()) text->SetText(level);
    if (Ui::Image* image = skillImage.Get()) image->Sprite = picture;
}

}  // namespace Velmora::Hud
