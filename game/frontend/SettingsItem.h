// One switch of the settings panel, a record the panel holds (SettingsManager::items). A click on
// its button flips the stored value: the knob slides to the other end and the background takes
// the other colour, both over SwitchDuration, and the panel is told the new value. Right (50,
// -5.4) with the on colour is on; left (-50, -5.4) with the off colour is off. A switch of type
// None always reads off.
//
// A new click or Refresh ends the tweens still running first, so two never drive one knob, and
// the panel ends them when it goes (Release): they target the knob and the background, which may
// outlive it.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/SettingType.h"

namespace Velmora::Frontend {

struct SettingsItem {
    using ChangeAction = std::function<void(SettingType, bool)>;
    static constexpr float SwitchDuration = 0.3f;

    SettingType type = SettingType::None;
    Scenes::Handle<Ui::Button> button;
    Scenes::Handle<Ui::RectTransform> handleRect;  // the knob
    Scenes::Handle<Ui::Image> switchBackground;

    // Called once by the panel at its creation: listens to the button from then on.
    void Init(float4 onColor, float4 offColor, ChangeAction onAction);
    // Stops listening and ends the running tweens.
    void Release();
    // Knob and background at once where the stored value puts them.
    void Refresh();
    void OnClick();
    bool IsOn() const;

    float3 RightPosition() const { return _rightPosHandle; }
    float3 LeftPosition() const { return _leftPosHandle; }

private:
    void KillTweens();
    void Place(bool on);

    Tweening::Tween _moveTween;
    Tweening::Tween _colorTween;
    float3 _rightPosHandle{50.0f, -5.4f, 0.0f};
    float3 _leftPosHandle{-50.0f, -5.4f, 0.0f};
    float4 _itemOnColor{1.0f};
    float4 _itemOffColor{1.0f};
    ChangeAction _onAction;
    // The button listened to, so the same one is left when released.
    Scenes::Handle<Ui::Button> _listened;
};

}  // namespace Velmora::Frontend
