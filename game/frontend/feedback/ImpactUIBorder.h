// Reddens the screen's border when the player loses health: on each health report below the last
// one the border fades in over visualizeDuration, stays, and from stayDuration + visualizeDuration
// seconds (real time) after the hit fades out over devisualizeDuration, all eased with `ease`.
// A hit while an effect runs cancels it ("BloodEffect canceled" is logged when a wait is cut
// short) and starts over, so two quick hits show one border that fades after the second; the
// old effect's fade is ended first, so its fade-out never pulls against the new fade-in.
//
// The effect's wait and fades belong to this component: destroying it ends both, even though the
// fades drive the border image, which may live on.
#pragma once

#include "engine/scene/CancellationToken.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/frontend/feedback/HealthReportLink.h"

namespace Velmora::Feedback {

class ImpactUIBorder final : public Scenes::Component {
public:
    static constexpr const char* CanceledMessage = "BloodEffect canceled";

    Scenes::Handle<Ui::Image> border;
    float visualizeDuration = 0.15f;
    float stayDuration = 0.35f;
    float devisualizeDuration = 0.6f;
    Tweening::Ease ease = Tweening::Ease::OutQuad;

    void OnPlayerOnHealthChanged(float currentHealth, float maxHealth);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Scenes::Task<> PlayEffect(Scenes::CancellationToken canceled);
    void FadeTo(float alpha, float duration);

    HealthReportLink _playerHealthDataSenderSystem;
    Scenes::CancellationSource cts;
    Tweening::Tween _fade;
    float _currentHealth = 0.0f;
};

}  // namespace Velmora::Feedback
