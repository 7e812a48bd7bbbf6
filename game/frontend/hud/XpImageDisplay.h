// XpImageDisplay: the HUD's experience bar. While enabled it fills its image to current / max at
// every sum the shared experience container reports; a maximum of 0 shows an empty bar.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "game/core/factories/IXpDataContainer.h"

namespace Velmora::Hud {

class XpImageDisplay final : public Scenes::Component {
public:
    Scenes::Handle<Ui::Image> _xpImage;

    void HandleOnXpValueChanged(int32_t current, int32_t max);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Abstracts::DataContainers::IXpDataContainer> _xpDataContainer;
};

}  // namespace Velmora::Hud
