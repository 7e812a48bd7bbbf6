/*
 * Runs the lobby's onboarding as a chain of steps driven by one saved state. Starting clears old
 * wiring, opens a task scope and, unless the onboarding is finished, prepares the helpers and
 * steps and enters the saved state. When a step raises its finish event, the state it reports is
 * saved and selects what runs on the next frame. The end state undoes the wiring, hides the mask
 * and tells the listeners.
 */
#include "game/lobby/onboarding/OnboardingManager.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TaskWait.h"
#include "game/lobby/currency/CurrencyController.h"
#include "game/lobby/onboarding/OnboardingKeys.h"
#include "game/lobby/onboarding/OnboardingResume.h"

namespace Velmora::Onboarding {

namespace {

using FinishHandler = Core::Event<OnboardingMenuState>::Handler;

Prefs::PreferenceStore& Store() { return *Prefs::PreferenceStore::Current(); }

void Show(const Scenes::Handle<Ui::RectTransform>& rect, bool shown) {
    if (Ui::RectTransform* live = rect.Get()) live->Owner().SetActive(shown);
}

}  // namespace

void OnboardingManager::OnStart() {
    // Removes handlers left by an earlier start, which Prepare would otherwise add again, and
    // hides the mask, which stays hidden if the onboarding is already finished.
    Dispose();
    // The scope has to exist before Story, since StartState starts nothing without it.
    _states = std::make_unique<Scenes::TaskScope>(Runtime().Tasks());
    Story();
}

void OnboardingManager::Story() {
    if (Store().GetInt(OnboardingKeys::CanOnboarding) != 0) return;
    Show(maskPanelParentTR, true);
    Prepare();
    OnboardingStart.Invoke();
    GrantDefaultMoney();
    // StartState writes the result of ResumeState back to the store, so the saved state can change
    // before any step has run.
    StartState(ResumeState(Store().GetInt(OnboardingKeys::OnboardingState)));
}

void OnboardingManager::Prepare() {
    Show(maskPanelTR, true);
    if (OnboardingMaskPanelTransformSetter* setter = onboardingMaskPanelTransformSetter.Get()) setter->Initialize();
    if (OnboardingMessage* message = onboardingMessage.Get()) message->Initialize();
    // The steps borrow the manager's hands, so these are assigned before a step starts; the merge
    // and fight steps share the first hand.
    mergeState.onboardingHand = _onboardingHand_1;
    fightButtonState.onboardingHand = _onboardingHand_1;
    purchaseItemState._onboardingHand1 = _onboardingHand_1;
    purchaseItemState._onboardingHand2 = _onboardingHand_2;
    // One handler serves all four steps; the event's argument, not its sender, decides what comes
    // next.
    const FinishHandler finish = FinishHandler::From<&OnboardingManager::OnFinishOnboardingState>(this);
    for (OnboardingStateBase* step : {static_cast<OnboardingStateBase*>(&defaultItemState), static_cast<OnboardingStateBase*>(&mergeState),
                                      static_cast<OnboardingStateBase*>(&purchaseItemState), static_cast<OnboardingStateBase*>(&fightButtonState)})
        step->FinishOnboardingState.Add(finish);
}

void OnboardingManager::GrantDefaultMoney() {
    if (Store().GetInt(OnboardingKeys::DefaultMoney) != 0) return;
    Controllers::CurrencyController().Set(defaultMoeny);
    // The flag follows the grant, so an interruption between them repeats the grant and does not
    // lose it. Later runs leave the balance alone.
    Store().SetInt(OnboardingKeys::DefaultMoney, 1);
}

void OnboardingManager::OnFinishOnboardingState(OnboardingMenuState state) { StartState(state); }

// The store is written at once rather than after the frame's wait: the fight button loads the
// fight at the next frame, which ends this lobby and its waits, and a fight click saved only
// after the wait would be lost and the lobby would point at the fight button for ever.
void OnboardingManager::StartState(OnboardingMenuState state) {
    // A fight click is stored as MergePrepare, so the lobby entered after the fight goes on with
    // merging. RunState still gets FightClick itself, which starts no step.
    const OnboardingMenuState resumeAt = state == OnboardingMenuState::FightClick ? OnboardingMenuState::MergePrepare : state;
    Store().SetInt(OnboardingKeys::OnboardingState, int32_t(resumeAt));
    // The finished flag is set here and not in Finish, which runs a frame later; leaving the lobby
    // in between does not bring the onboarding back.
    if (state == OnboardingMenuState::OnboardingEnd) Store().SetInt(OnboardingKeys::CanOnboarding, 1);
    if (_states) _states->Start(RunState(state));
}

// A frame's wait first, so that every lobby component has started (the slots restored, the
// purchase flow listening) before a step uses it.
Scenes::Task<> OnboardingManager::RunState(OnboardingMenuState state) {
    co_await Scenes::NextFrame();
    // A state does not always start the step of the same name: DefaulItem starts the fight button
    // step, and MergeFinish starts the purchase step.
    switch (state) {
        case OnboardingMenuState::NONE: defaultItemState.StateStart(); break;
        case OnboardingMenuState::DefaulItem: fightButtonState.StateStart(); break;
        case OnboardingMenuState::MergePrepare: mergeState.StateStart(); break;
        case OnboardingMenuState::MergeFinish: purchaseItemState.StateStart(); break;
        case OnboardingMenuState::OnboardingEnd: Finish(); break;
        default: break;
    }
}

void OnboardingManager::Finish() {
    Dispose();
    // Raised after the cleanup, so listeners find the mask hidden and the steps detached.
    OnboardingFinish.Invoke();
}

void OnboardingManager::Dispose() {
    // Waiting tasks are cancelled first, so that no step starts after it has been disposed of.
    if (_states) _states->Cancel();
    const FinishHandler finish = FinishHandler::From<&OnboardingManager::OnFinishOnboardingState>(this);
    for (OnboardingStateBase* step : {static_cast<OnboardingStateBase*>(&defaultItemState), static_cast<OnboardingStateBase*>(&mergeState),
                                      static_cast<OnboardingStateBase*>(&purchaseItemState), static_cast<OnboardingStateBase*>(&fightButtonState)}) {
        // The count is taken once, before removals change it, and serves as an upper limit: with 3
        // entries of which 2 are this handler, three removals are tried and both are gone.
        for (size_t entries = step->FinishOnboardingState.Count(); entries > 0; --entries) step->FinishOnboardingState.Remove(finish);
        step->Dispose();
    }
    if (OnboardingMaskPanelTransformSetter* setter = onboardingMaskPanelTransformSetter.Get()) setter->Dispose();
    if (OnboardingMessage* message = onboardingMessage.Get()) message->Dispose();
    // The parent is hidden even when no onboarding ran, so OnStart can rely on this call to clear
    // the screen.
    Show(maskPanelParentTR, false);
}

}  // namespace Velmora::Onboarding
