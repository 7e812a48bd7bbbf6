// PlayerHealthBarDisplay: the HUD's health bar. While enabled it listens to the fight world's
// PlayerHealthDataSenderSystem and fills its image to current / max at every change it sends; a
// maximum of 0 shows an empty bar. In a scene without a fight world it shows nothing.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

namespace Velmora::Hud {

class PlayerHealthBarDisplay final : public Scenes::Component {
public:
    Scenes::Handle<Ui::Image> _healthBarImage;

    void HandleOnPlayerHealthChanged(float current, float max);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Velmora::Hud
