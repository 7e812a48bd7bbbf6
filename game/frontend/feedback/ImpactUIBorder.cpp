#include "game/frontend/feedback/ImpactUIBorder.h"

#include "engine/core/Log.h"
#include "engine/scene/TaskWait.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiTweens.h"

namespace Velmora::Feedback {

void ImpactUIBorder::OnEnable() {
    _playerHealthDataSenderSystem.Connect(HealthReportLink::Handler::From<&ImpactUIBorder::OnPlayerOnHealthChanged>(this));
}

void ImpactUIBorder::OnDisable() { _playerHealthDataSenderSystem.Disconnect(); }

void ImpactUIBorder::OnDestroy() {
    cts.Cancel();
    _fade.Kill();
}

void ImpactUIBorder::OnPlayerOnHealthChanged(float currentHealth, float) {
    const float previous = _currentHealth;
    _currentHealth = currentHealth;
    if (!(currentHealth < previous)) return;
    cts.Cancel();
    _fade.Kill();
    cts = Scenes::CancellationSource();
    StartTask(PlayEffect(cts.Token()));
}

Scenes::Task<> ImpactUIBorder::PlayEffect(Scenes::CancellationToken canceled) {
    FadeTo(1.0f, visualizeDuration);
    // Kept out of the condition: GCC 12 mishandles a co_await inside one.
    const bool waited = co_await Scenes::RealDelay(stayDuration + visualizeDuration, canceled);
    if (!waited) {
        Log::Get().debug(CanceledMessage);
        co_return;
    }
    FadeTo(0.0f, devisualizeDuration);
}

void ImpactUIBorder::FadeTo(float alpha, float duration) {
    Ui::Image* image = border.Get();
    if (!image) return;
    // A world run without the app's services (a systems test) has no tweens: the fade ends at once.
    if (!Tweening::TweenRunner::TryCurrent()) {
        float4 color = image->GetColor();
        color.w = alpha;
        image->SetColor(color);
        return;
    }
    _fade = Ui::Fade(*image, alpha, duration).SetEase(ease);
}

}  // namespace Velmora::Feedback
