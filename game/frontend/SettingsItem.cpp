/*
 * Ties one button to one stored setting. A click works out the opposite of the stored value,
 * starts the tweens through Place and hands the value to the action given to Init, which is what
 * stores it. No copy of the setting is kept here: IsOn asks the managers each time, and Refresh
 * uses that to jump straight to the matching end.
 */
#include "game/frontend/SettingsItem.h"

#include "engine/ui/UiTweens.h"
#include "game/frontend/feedback/HapticManager.h"
#include "game/frontend/sound/SoundManager.h"

namespace Velmora::Frontend {

namespace {

using ClickHandler = Core::Event<>::Handler;

}  // namespace

void SettingsItem::Init(float4 onColor, float4 offColor, ChangeAction onAction) {
    _itemOnColor = onColor;
    _itemOffColor = offColor;
    _onAction = std::move(onAction);
    _rightPosHandle = float3(50.0f, -5.4f, 0.0f);
    _leftPosHandle = float3(-50.0f, -5.4f, 0.0f);
    if (Ui::Button* clicked = button.Get()) {
        // The handler keeps this item's address, so the item must not be moved or destroyed before
        // Release.
        clicked->OnClick.Add(ClickHandler::From<&SettingsItem::OnClick>(this));
        _listened = clicked;
    }
}

void SettingsItem::Release() {
    KillTweens();
    // Built from the same method and object as in Init, so that it matches the handler added
    // there.
    if (Ui::Button* clicked = _listened.Get()) clicked->OnClick.Remove(ClickHandler::From<&SettingsItem::OnClick>(this));
    _listened = {};
}

bool SettingsItem::IsOn() const {
    switch (type) {
        case SettingType::Sound: return Sounds::SoundManager::IsSoundOn();
        case SettingType::Vibration: return Feedback::HapticManager::IsHapticEnabled();
        case SettingType::None: break;
    }
    // Also reached by a value outside the enum, which therefore reads off.
    return false;
}

void SettingsItem::Refresh() {
    KillTweens();
    const bool on = IsOn();
    if (Ui::RectTransform* knob = handleRect.Get()) {
        const float3 position = on ? _rightPosHandle : _leftPosHandle;
        knob->SetAnchoredPosition(float2(position.x, position.y));
    }
    if (Ui::Image* background = switchBackground.Get()) background->SetColor(on ? _itemOnColor : _itemOffColor);
}

void SettingsItem::OnClick() {
    KillTweens();
    // Has to be read before the action runs, because afterwards IsOn may already give the new
    // value.
    const bool turnOn = !IsOn();
    Place(turnOn);
    if (_onAction) _onAction(type, turnOn);
}

void SettingsItem::Place(bool on) {
    if (Ui::Image* background = switchBackground.Get())
        _colorTween = Ui::ColorTo(*background, on ? _itemOnColor : _itemOffColor, SwitchDuration);
    if (Ui::RectTransform* knob = handleRect.Get()) {
        const float3 position = on ? _rightPosHandle : _leftPosHandle;
        _moveTween = Ui::AnchorMove(*knob, float2(position.x, position.y), SwitchDuration);
    }
}

void SettingsItem::KillTweens() {
    _colorTween.Kill();
    _moveTween.Kill();
}

}  // namespace Velmora::Frontend
