#include "game/frontend/feedback/FeedbackTypes.h"

#include <mutex>

#include "engine/scene/TypeRegistry.h"
#include "game/frontend/feedback/HapticManager.h"

namespace Velmora::Feedback {

void RegisterFeedbackTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Scenes::TypeRegistry;
        TypeRegistry::Enum<HapticType>({
            {"NONE", 0}, {"Vibrate", 1}, {"VibrateNope", 2}, {"VibratePeek", 3}, {"VibratePop", 4},
        });
        TypeRegistry::Component<HapticManager>("HapticManager").Field("dontDestroyOnLoad", &HapticManager::dontDestroyOnLoad);
    });
}

}  // namespace Velmora::Feedback
