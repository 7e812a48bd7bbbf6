// SkillSlotController: one slot of the skill panel. SetContent shows a skill's icon, name,
// description and the level a pick takes it to (the entry of the level it holds now) and lets the
// button take taps. A click on the button, in this order: plays GameSkillSelect (when there is a
// sound manager), tells OnSkillSelected, applies the skill, shows the description in the message
// text and stops the button taking taps. A slot that never got a skill still tells OnSkillSelected
// and applies nothing. An error while applying is logged; the skill's level then stays.
//
// References left empty in the file are taken from the slot's own object (the button) or left
// out (texts, icon). The skills shown must outlive the slot's content; the skill manager owns both.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/skills/ISkillSlotController.h"

namespace Velmora::Skills {

class SkillSlotController final : public Scenes::Component, public Abstracts::Skills::ISkillSlotController {
public:
    Scenes::Handle<Ui::Image> _slotImage;
    Scenes::Handle<Ui::Button> _button;
    Scenes::Handle<Ui::Text> _titleText;
    Scenes::Handle<Ui::Text> _descriptionText;
    Scenes::Handle<Ui::Text> _messageText;
    Scenes::Handle<Ui::Text> _levelText;
    // The last title and description shown.
    std::string _testTitle;
    std::string _testMessage;

    Core::Event<SkillSlotController&> OnSkillSelected;

    void SetContent(Abstracts::Controllers::ISkillController* skillController) override;
    void ClearContent() override;
    Abstracts::Controllers::ISkillController* Skill() const { return _skillController; }
    // "Level 1" for a skill not yet taken: the level the pick reaches.
    static std::string LevelLabel(int32_t currentLevel);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleOnClick();
    void ApplySkill();

    Abstracts::Controllers::ISkillController* _skillController = nullptr;
    // The button listened to from creation, so the same one is left at destruction.
    Scenes::Handle<Ui::Button> _listened;
};

}  // namespace Velmora::Skills
