// UICurrencyManager: a gold display. Before its first frame it shows the saved total, and while
// enabled every new total the currency announces (UpdateCurrencyEvent); each time the layout of
// rectTransform is rebuilt at once, so whatever sits beside the number follows its width.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventBinding.h"
#include "game/events/UpdateCurrencyEvent.h"

namespace Velmora::Managers {

class UICurrencyManager final : public Scenes::Component {
public:
    Scenes::Handle<Ui::Text> goldText;
    Scenes::Handle<Ui::RectTransform> rectTransform;

    void OnCurrencyUpdateHandler(std::shared_ptr<EventBuses::UpdateCurrencyEvent> updateCurrencyEvent);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void ShowAmount(int32_t amount);

    EventBuses::EventBinding<EventBuses::UpdateCurrencyEvent> _updateCurrencyEventBinding;
};

}  // namespace Velmora::Managers
