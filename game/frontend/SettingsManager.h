// The settings panel: the settings button opens it (with the click sound), showing each switch
// where its stored value puts it; the switches flip sound and vibration. A sound change is
// stored first, then told to OnSoundUpdate's subscribers (the music player mutes or unmutes), and
// only then, when sound came on, the click is played, so switching sound off is silent.
//
// The close button, when the panel has one, hides it again. StopGame and StartGame pause and
// resume the fight through the game manager for whatever control is bound to them; nothing binds
// them by default. Tweens of the switches end with the panel.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/frontend/SettingType.h"
#include "game/frontend/SettingsItem.h"

namespace Velmora::Frontend {

class SettingsManager final : public Scenes::Component {
public:
    Scenes::Handle<Scenes::SceneObject> panel;
    Scenes::Handle<Ui::Button> settingsButton;
    Scenes::Handle<Ui::Button> closeButton;
    float4 onColor{0.30f, 0.78f, 0.42f, 1.0f};
    float4 offColor{0.36f, 0.38f, 0.45f, 1.0f};
    std::vector<SettingsItem> items;

    // The new sound setting, right after it has been stored.
    static inline Core::Event<bool> OnSoundUpdate;

    void OpenPanel();
    void ClosePanel();
    void OnChangeSettings(SettingType type, bool value);
    void StopGame();
    void StartGame();

    void OnCreate() override;
    void OnDestroy() override;

private:
    // The buttons listened to from creation, so the same ones are left at destruction.
    Scenes::Handle<Ui::Button> _listenedOpen;
    Scenes::Handle<Ui::Button> _listenedClose;
};

}  // namespace Velmora::Frontend
