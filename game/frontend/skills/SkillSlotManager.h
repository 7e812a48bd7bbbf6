// SkillSlotManager: turns a tap on any of its slots into SkillSelectedEvent (Play), which closes
// the panel and resumes the fight. Before it raises the event it stops every slot's button taking
// taps, so a second tap while the panel fades out cannot pick again; the next offer lets them in
// again. It listens to its slots while enabled.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/frontend/skills/SkillSlotController.h"

namespace Velmora::Skills {

class SkillSlotManager final : public Scenes::Component {
public:
    std::vector<Scenes::Handle<SkillSlotController>> _slots;

    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleOnSkillSelected(SkillSlotController& slot);

    // The slots subscribed to while enabled, so the same ones are left when disabled.
    std::vector<Scenes::Handle<SkillSlotController>> _subscribed;
};

}  // namespace Velmora::Skills
