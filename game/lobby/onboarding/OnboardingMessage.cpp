/*
 * Shows the text of each OnboardingMessageUpdate notice on one label: the handler moves the label,
 * empties it and starts a typing tween, which IsTyping then reports on.
 */
#include "game/lobby/onboarding/OnboardingMessage.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/lobby/onboarding/InterfacePosition.h"
#include "game/lobby/onboarding/OnboardingStateBase.h"

namespace Velmora::Onboarding {

namespace {

using Handler = Core::Event<std::string, float3>::Handler;

}  // namespace

void OnboardingMessage::Initialize() {
    if (_listening) return;
    OnboardingStateBase::OnboardingMessageUpdate.Add(Handler::From<&OnboardingMessage::OnMessageUpdate>(this));
    _listening = true;
}

void OnboardingMessage::Dispose() {
    if (!_listening) return;
    OnboardingStateBase::OnboardingMessageUpdate.Remove(Handler::From<&OnboardingMessage::OnMessageUpdate>(this));
    _listening = false;
}

// Dispose only ends the listening and lets a running tween go on, so the tween is killed here too.
void OnboardingMessage::OnDestroy() {
    Dispose();
    _textTween.Kill();
}

void OnboardingMessage::OnMessageUpdate(std::string text, float3 position) {
    Ui::Text* label = onboardingMessageText.Get();
    if (!label) return;
    if (Ui::RectTransform* rect = label->Owner().GetComponent<Ui::RectTransform>()) SetCanvasPosition(*rect, position);
    label->SetText("");
    // Killed before the handle is overwritten; otherwise the old tween could go on writing to the
    // same label as the new one.
    _textTween.Kill();
    _textTween = Ui::Typewrite(*label, std::move(text), TypingTime).SetEase(Tweening::Ease::Linear);
}

}  // namespace Velmora::Onboarding
