// OnboardingMessage: the onboarding's message, moved to where a step asks and typed out over one
// second (rich-text tags kept whole), while initialised. A new message cuts the typing of the last.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Velmora::Onboarding {

class OnboardingMessage final : public Scenes::Component {
public:
    static constexpr float TypingTime = 1.0f;  // seconds

    Scenes::Handle<Ui::Text> onboardingMessageText;

    // Follows OnboardingStateBase::OnboardingMessageUpdate until Dispose; twice counts once.
    void Initialize();
    void Dispose();

    bool IsTyping() const { return _textTween.IsActive(); }

    void OnDestroy() override;

private:
    void OnMessageUpdate(std::string text, float3 position);

    Tweening::Tween _textTween;
    bool _listening = false;
};

}  // namespace Velmora::Onboarding
