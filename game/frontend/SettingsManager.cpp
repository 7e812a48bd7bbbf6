/*
 * Connects the panel's buttons and switches at creation and disconnects them at destruction. A
 * click on a switch comes back through the callback given to Init and ends in OnChangeSettings,
 * which passes the value to the sound or haptic manager. The click sound and the pausing are
 * skipped when their manager has no instance.
 */
#include "game/frontend/SettingsManager.h"

#include "game/frontend/feedback/HapticManager.h"
#include "game/frontend/managers/GameManager.h"
#include "game/frontend/sound/SoundManager.h"

namespace Velmora::Frontend {

namespace {

using ClickHandler = Core::Event<>::Handler;

void PlayClick() {
    if (Sounds::SoundManager* sounds = Sounds::SoundManager::Instance()) sounds->Play(Enums::SoundType::UIClickButton);
}

// Returns an empty handle when there is no button, so Leave later has nothing to undo.
Scenes::Handle<Ui::Button> Listen(const Scenes::Handle<Ui::Button>& button, ClickHandler handler) {
    Ui::Button* clicked = button.Get();
    if (!clicked) return {};
    clicked->OnClick.Add(handler);
    return clicked;
}

// Emptying the handle makes a second call do nothing.
void Leave(Scenes::Handle<Ui::Button>& button, const ClickHandler& handler) {
    if (Ui::Button* clicked = button.Get()) clicked->OnClick.Remove(handler);
    button = {};
}

}  // namespace

void SettingsManager::OnCreate() {
    _listenedOpen = Listen(settingsButton, ClickHandler::From<&SettingsManager::OpenPanel>(this));
    _listenedClose = Listen(closeButton, ClickHandler::From<&SettingsManager::ClosePanel>(this));
    // From here on the items must stay where they are in memory: each button's handler points at
    // its item, so growing the vector would leave it dangling.
    for (SettingsItem& item : items)
        item.Init(onColor, offColor, [this](SettingType type, bool value) { OnChangeSettings(type, value); });
}

void SettingsManager::OnDestroy() {
    Leave(_listenedOpen, ClickHandler::From<&SettingsManager::OpenPanel>(this));
    Leave(_listenedClose, ClickHandler::From<&SettingsManager::ClosePanel>(this));
    for (SettingsItem& item : items) item.Release();
}

void SettingsManager::OpenPanel() {
    PlayClick();
    if (Scenes::SceneObject* shown = panel.Get()) shown->SetActive(true);
    // Settings may have changed while the panel was hidden, so the switches are read again at each
    // opening.
    for (SettingsItem& item : items) item.Refresh();
}

void SettingsManager::ClosePanel() {
    // Tweens still running are left alone here; the next OpenPanel ends them through Refresh.
    if (Scenes::SceneObject* shown = panel.Get()) shown->SetActive(false);
}

void SettingsManager::OnChangeSettings(SettingType type, bool value) {
    switch (type) {
        case SettingType::Vibration: Feedback::HapticManager::SetIsHapticEnabled(value); break;
        case SettingType::Sound:
            Sounds::SoundManager::SetIsSoundOn(value);
            OnSoundUpdate.Invoke(value);
            if (value) PlayClick();
            break;
        case SettingType::None: break;
    }
}

void SettingsManager::StopGame() {
    if (Managers::GameManager* game = Managers::GameManager::Instance()) game->StopGame();
}

void SettingsManager::StartGame() {
    if (Managers::GameManager* game = Managers::GameManager::Instance()) game->PlayGame();
}

}  // namespace Velmora::Frontend
