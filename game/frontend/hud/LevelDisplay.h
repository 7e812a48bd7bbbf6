// LevelDisplay: the HUD's "Level:{0}" text. Before its first frame it shows level 1, whatever the
// shared experience container holds then (the fight's handler resets it); while enabled it shows
// each new level the container reports.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "game/core/factories/IXpDataContainer.h"

namespace Velmora::Hud {

class LevelDisplay final : public Scenes::Component {
public:
    Scenes::Handle<Ui::Text> _levelText;

    static std::string LevelLabel(int32_t level);

    void HandleOnLevelValueChanged(int32_t level);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    std::shared_ptr<Abstracts::DataContainers::IXpDataContainer> _xpDataContainer;
};

}  // namespace Velmora::Hud
