// UISkillObjectController: one entry of a panel's skill list (pause panel, game-over panel): the
// skill's name, its level and its icon. The panels copy a template entry per skill and fill it;
// Skill is the skill the entry stands for, which the skill manager owns and outlives the entry.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/skills/controllers/ISkillController.h"

namespace Velmora::Hud {

class UISkillObjectController final : public Scenes::Component {
public:
    Scenes::Handle<Ui::Text> nameText;
    Scenes::Handle<Ui::Text> levelText;
    Scenes::Handle<Ui::Image> skillImage;
    Abstracts::Controllers::ISkillController* Skill = nullptr;

    // `picture` is a sprite path, as an Image's Sprite names it.
    void Initialize(const std::string& name, const std::string& level, const std::string& picture,
                    Abstracts::Controllers::ISkillController* skill);
    void SetLevel(const std::string& level, const std::string& picture);
};

}  // namespace Velmora::Hud
