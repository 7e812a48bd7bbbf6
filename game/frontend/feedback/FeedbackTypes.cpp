/*
 * Describes the feedback components, the settings entries and their enums to the scene type
 * registry, tying each name a file may use to a member or an enum value. Some fields carry a
 * lowest allowed value, and the settings component also gets a check that throws a FieldError
 * naming the field at fault. All of it hangs off one function whose body runs a single time.
 */
#include "game/frontend/feedback/FeedbackTypes.h"

#include <mutex>

#include <fmt/format.h>

#include "engine/scene/FieldError.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frontend/SettingsManager.h"
#include "game/frontend/feedback/CameraShake.h"
#include "game/frontend/feedback/HapticManager.h"
#include "game/frontend/feedback/ImpactUIBorder.h"
#include "game/frontend/feedback/TargetFpsFixerController.h"

namespace Velmora::Feedback {

namespace {

using Frontend::SettingsItem;
using Frontend::SettingsManager;
using Frontend::SettingType;
using Scenes::FieldError;
using Scenes::FieldRange;
using Scenes::TypeRegistry;

// A switch without its button, knob or background could never be flipped or shown.
void CheckSettings(const SettingsManager& settings) {
    // closeButton is not checked here, so settings without one are accepted.
    if (settings.panel.IsEmpty()) throw FieldError::At("panel", "names no panel for the settings button to open");
    if (settings.settingsButton.IsEmpty()) throw FieldError::At("settingsButton", "names no button to open the panel with");
    // An empty list passes, as there is no switch to check.
    for (size_t i = 0; i < settings.items.size(); ++i) {
        const SettingsItem& item = settings.items[i];
        // Builds the error with the entry's index in the path: a third entry without a knob gives
        // "items[2].handleRect" and "names no knob for the switch".
        const auto missing = [i](const char* field, const char* what) {
            return FieldError::At(fmt::format("items[{}].{}", i, field), fmt::format("names no {} for the switch", what));
        };
        if (item.button.IsEmpty()) throw missing("button", "button");
        if (item.handleRect.IsEmpty()) throw missing("handleRect", "knob");
        if (item.switchBackground.IsEmpty()) throw missing("switchBackground", "background image");
    }
}

}  // namespace

void RegisterFeedbackTypes() {
    static std::once_flag once;
    // Later calls return without registering again, and a caller on another thread waits until the
    // first has finished.
    std::call_once(once, [] {
        // The numbers are written by hand and have to match the enumerators of HapticType; a kind
        // added there needs its pair here too.
        TypeRegistry::Enum<HapticType>({
            {"NONE", 0}, {"Vibrate", 1}, {"VibrateNope", 2}, {"VibratePeek", 3}, {"VibratePop", 4},
        });
        TypeRegistry::Component<HapticManager>("HapticManager").Field("dontDestroyOnLoad", &HapticManager::dontDestroyOnLoad);
        TypeRegistry::Component<TargetFpsFixerController>("TargetFpsFixerController")
            .Field("dontDestroyOnLoad", &TargetFpsFixerController::dontDestroyOnLoad);
        TypeRegistry::Enum<SettingType>({{"None", 0}, {"Sound", 1}, {"Vibration", 2}});
        TypeRegistry::Record<SettingsItem>("SettingsItem")
            // "type" is taken by every entry's own type in files.
            .Field("settingType", &SettingsItem::type)
            .Field("button", &SettingsItem::button)
            .Field("handleRect", &SettingsItem::handleRect)
            .Field("switchBackground", &SettingsItem::switchBackground);
        TypeRegistry::Component<SettingsManager>("SettingsManager")
            .Field("panel", &SettingsManager::panel)
            .Field("settingsButton", &SettingsManager::settingsButton)
            .Field("closeButton", &SettingsManager::closeButton)
            .Field("onColor", &SettingsManager::onColor)
            .Field("offColor", &SettingsManager::offColor)
            .Field("items", &SettingsManager::items)
            .Check(CheckSettings);
        // No fields: the impulse source is a private member, so a file has nothing to set.
        TypeRegistry::Component<CameraShake>("CameraShake");
        // Zero is a valid duration: with stayDuration 0 and visualizeDuration 0.15 the fade-out
        // starts 0.15 seconds after the hit.
        TypeRegistry::Component<ImpactUIBorder>("ImpactUIBorder")
            .Field("border", &ImpactUIBorder::border)
            .Field("visualizeDuration", &ImpactUIBorder::visualizeDuration, FieldRange::AtLeast(0))
            .Field("stayDuration", &ImpactUIBorder::stayDuration, FieldRange::AtLeast(0))
            .Field("devisualizeDuration", &ImpactUIBorder::devisualizeDuration, FieldRange::AtLeast(0))
            .Field("ease", &ImpactUIBorder::ease);
    });
}

}  // namespace Velmora::Feedback
