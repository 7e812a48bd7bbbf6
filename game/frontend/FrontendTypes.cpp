/*
 * Registers the fader component with its three scene fields and its check, right after the
 * interface types; call_once keeps repeated or concurrent calls from registering anything twice.
 */
#include "game/frontend/FrontendTypes.h"

#include <mutex>

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UiTypes.h"
#include "game/frontend/CanvasGroupOpenCloseHandler.h"

namespace Velmora::Frontend {

void RegisterFrontendTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        Ui::RegisterUiTypes();
        Scenes::TypeRegistry::Component<CanvasGroupOpenCloseHandler>("CanvasGroupOpenCloseHandler")
            .Field("_canvasGroup", &CanvasGroupOpenCloseHandler::_canvasGroup)
            .Field("_speed", &CanvasGroupOpenCloseHandler::_speed)
            .Field("_OpenCanvasDelay", &CanvasGroupOpenCloseHandler::_OpenCanvasDelay)
            .Check(CheckFader);
    });
}

}  // namespace Velmora::Frontend
