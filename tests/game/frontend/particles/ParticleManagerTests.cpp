// The fight's pooled effects in a small scene: what the two events show, when the effects go
// back to their pools, how the factories serve and refuse, and what stops when a manager goes.
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/WorldText.h"
#include "game/events/LevelUpEvent.h"
#include "tests/game/frontend/particles/ParticleSceneFixture.h"

namespace {

using namespace Velmora;
using Enums::LimbType;
using Enums::SkillParticleType;
using Particles::BasicParticleObject;
using Tests::ParticleScene;

class ParticleEffects : public ParticleScene {};

// Compares by distance, since positions that went through tweens or sums need not match bit for
// bit.
bool Near(const float3& a, const float3& b) { return glm::length(a - b) < 1e-4f; }

TEST_F(ParticleEffects, ADamageEventShowsItsNumberAlongTheOffsetAndPlaysHalfWayUpIt) {
    // The fixture sets both ends of the number's random range to 1, so the text lands exactly on
    // the offset. Half of (0, 1, 0) added to the target gives (2, 0.5, 0).
    Hit(LimbType::Melee, float3(2, 0, 0), 57, float3(0, 1, 0));
    const auto shown = Showing("Hit");
    ASSERT_EQ(shown.size(), 1u);
    Scenes::SceneObject& hit = *shown.front();
    const auto* text = hit.FindChild("DamageText")->GetComponent<Ui::WorldText>();
    EXPECT_EQ(text->GetText(), "57");
    EXPECT_TRUE(Near(text->GetTransform().LocalPosition, float3(0, 1, 0)));
    EXPECT_TRUE(Near(hit.GetTransform().Position(), float3(2, 0.5f, 0)));

    // A play without an offset leaves the number where it was and the target where it is.
    Hit(LimbType::Melee, float3(-3, 0, 1), -4, float3(0, 2, 0));
    // No frame has run, so the first copy is still playing and the newer one comes last in scene
    // order.
    Scenes::SceneObject& second = *Showing("Hit").back();
    auto* secondText = second.FindChild("DamageText")->GetComponent<Ui::WorldText>();
    auto* effect = second.GetComponent<Particles::MeleeDamageParticleObject>();
    effect->Play(float3(5, 0, 5), 8, {});
    EXPECT_EQ(secondText->GetText(), "8");
    EXPECT_TRUE(Near(secondText->GetTransform().LocalPosition, float3(0, 2, 0)));
    EXPECT_TRUE(Near(second.GetTransform().Position(), float3(5, 0, 5)));
    // A parameter of the wrong type is treated like a missing one: the number still changes, and
    // the target is not shifted.
    effect->Play(float3(6, 0, 6), -4, {std::string("not an offset")});
    EXPECT_EQ(secondText->GetText(), "-4");
    EXPECT_TRUE(Near(second.GetTransform().Position(), float3(6, 0, 6)));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ParticleEffects, EventsAtTheWorldOriginShowNothing) {
    Hit(LimbType::Melee, float3(0, 0, 0));
    Skill(SkillParticleType::LevelUp, float3(0, 0, 0));
    // Gives an effect served late the time to appear, so that finding none means the event was
    // dropped.
    RunFor(0.2f);
    EXPECT_TRUE(Showing("Hit").empty());
    EXPECT_TRUE(Showing("Burst").empty());

    // Only an exact zero counts as no target; a tenth of a millimetre away is served.
    Hit(LimbType::Melee, float3(0, 0, 0.0001f));
    Skill(SkillParticleType::LevelUp, float3(0, 0, 0.0001f));
    EXPECT_EQ(Showing("Hit").size(), 1u);
    EXPECT_EQ(Showing("Burst").size(), 1u);
}

TEST_F(ParticleEffects, AnEffectGoesBackToItsPoolAfterItsWholeMilliseconds) {
    Hit(LimbType::Melee, float3(1, 0, 0));
    Scenes::SceneObject* hit = Showing("Hit").front();
    constexpr float Millisecond = 0.001f;
    // Runs 1232 frames of one millisecond, two short of the 1234 expected; the four after that go
    // two past it. The margin absorbs rounding in the summed frame times.
    RunFor(1.232f, Millisecond);
    EXPECT_TRUE(hit->ActiveSelf()) << "1.2345 s lives 1234 ms";
    RunFor(0.004f, Millisecond);
    // The pointer is still good here because a returned copy is switched off and kept by its pool,
    // not destroyed.
    EXPECT_FALSE(hit->ActiveSelf());
    EXPECT_EQ(Pools().FindPool("Test/Hit")->poolQueue.size(), 2u);
    EXPECT_TRUE(Pools().FindPool("Test/Hit")->InUse.empty());

    // Played again while playing, the duration starts over.
    Hit(LimbType::Melee, float3(1, 0, 0));
    hit = Showing("Hit").front();
    RunFor(1.0f);
    // One second has passed, so the first return would have come 0.23 seconds from now. Still
    // active after another full second, the copy must be counting from this play, and 1.3 seconds
    // after it the copy is gone.
    hit->GetComponent<BasicParticleObject>()->Play(float3(1, 0, 0), 3, {});
    RunFor(1.0f);
    EXPECT_TRUE(hit->ActiveSelf());
    RunFor(0.3f);
    EXPECT_FALSE(hit->ActiveSelf());
}

TEST_F(ParticleEffects, DurationsAreWholeMillisecondsNeverNegativeAndTableLevelsAreHeldInTheTable) {
    struct Case {
        float Duration;
        int64_t Milliseconds;
    };
    // The fraction is cut off, not rounded, so 0.9999 gives 999. Casting NaN to an integer is
    // undefined in C++, so it has to be caught before the conversion, and it ends as 0 like a
    // negative duration.
    for (const Case& c : {Case{0.0f, 0}, Case{1.2345f, 1234}, Case{0.9999f, 999}, Case{-0.5f, 0}, Case{std::nanf(""), 0}})
        EXPECT_EQ(BasicParticleObject::LifetimeMilliseconds(c.Duration), c.Milliseconds) << c.Duration;

    Skills::TimedEffectData table;
    table.timedEffectComponents = {{0.5f, 1.0f}, {0.7f, 1.0f}, {0.9f, 1.0f}};
    // Levels below the table take its first entry and levels past it the last: -3 gives 0.5 and 9
    // gives 0.9.
    for (const auto& [level, duration] : std::vector<std::pair<int, float>>{{-3, 0.5f}, {0, 0.5f}, {1, 0.7f}, {2, 0.9f}, {9, 0.9f}})
        EXPECT_EQ(BasicParticleObject::DurationAt(table, level)->EffectDuration, duration) << "level " << level;
    // With no entry to hold the level to, the answer is null, which a caller has to check for.
    EXPECT_EQ(BasicParticleObject::DurationAt(Skills::TimedEffectData{}, 0), nullptr);
}

TEST_F(ParticleEffects, AnEffectThatFailsToPlayStillGoesBackAndOneWithNoDurationGoesBackWithinItsPlay) {
    Skill(SkillParticleType::LevelUp, float3(1, 0, 0));
    Scenes::SceneObject* burst = Showing("Burst").front();
    auto* effect = burst->GetComponent<BasicParticleObject>();
    const auto strategy = effect->_movementStrategy;
    // Without a strategy the move throws in the middle of Play. The return must already be
    // scheduled by then, or the copy would stay out of its pool for good.
    effect->_movementStrategy = {};
    EXPECT_THROW(effect->Play(float3(3, 0, 0), 0, {}), Core::NullReferenceException);
    effect->_movementStrategy = strategy;
    EXPECT_TRUE(effect->IsReturnPending());
    RunFor(0.6f);
    EXPECT_FALSE(burst->ActiveSelf());
    EXPECT_TRUE(Pools().FindPool("Test/Burst")->InUse.empty());

    Skill(SkillParticleType::LevelUp, float3(1, 0, 0));
    // The pool has two copies and may hand out the other one this time, so both pointers are
    // fetched again.
    burst = Showing("Burst").front();
    effect = burst->GetComponent<BasicParticleObject>();
    // A zero duration leaves nothing to wait for: the copy is back in its pool when Play returns,
    // with no return pending.
    effect->_duration = 0.0f;
    effect->Play(float3(2, 0, 0), 0, {});
    EXPECT_FALSE(burst->ActiveSelf());
    EXPECT_FALSE(effect->IsReturnPending());
    EXPECT_TRUE(Near(burst->GetTransform().Position(), float3(2, 0, 0))) << "moved before it went back";
    EXPECT_TRUE(Pools().FindPool("Test/Burst")->InUse.empty());
    effect->_duration = 0.5f;
}

TEST_F(ParticleEffects, TheTweeningStrategiesStartWhereTheObjectIsAndEndOnTheTarget) {
    Skill(SkillParticleType::LevelUp, float3(1, 0, 0));
    Scenes::SceneObject* burst = Showing("Burst").front();
    auto* effect = burst->GetComponent<BasicParticleObject>();
    // Play takes the duration when it is called. Five seconds keep the copy out of its pool for
    // the whole test, and putting 0.5 back afterwards does not shorten this play.
    effect->_duration = 5.0f;
    // Playing at the origin works here because the filter for it applies to events, not to a
    // direct call.
    effect->Play(float3(0, 0, 0), 0, {});
    effect->_duration = 0.5f;
    const auto glide = Scenes::Resources::Load<Particles::ParticleMovementStrategyBase>("Fx/Glide");
    const auto hop = Scenes::Resources::Load<Particles::ParticleMovementStrategyBase>("Fx/Hop");
    glide->Move(*effect, float3(4, 0, 0), 1.0f);
    RunFor(0.5f);
    // Half of a linear second from 0 to 4 is 2. One frame covers about 0.13, so the tolerance is
    // less than a single frame's movement.
    EXPECT_NEAR(burst->GetTransform().Position().x, 2.0f, 0.1f);
    // A new move replaces the running one instead of fighting it.
    hop->Move(*effect, float3(2, 0, 4), 1.0f);
    RunFor(0.5f);
    EXPECT_GT(burst->GetTransform().Position().y, 1.5f) << "half way the hop is at its peak";
    RunFor(0.6f);
    EXPECT_TRUE(Near(burst->GetTransform().Position(), float3(2, 0, 4)));
    // Zero here also shows that the replaced glide is gone, not merely overruled.
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(ParticleEffects, OnlyTheFirstEntryOfATypeIsUsedAndATypeWithoutOneFailsAtOnce) {
    // Range's first entry is a pool that never gives; the second, which could, is never asked.
    Hit(LimbType::Range, float3(1, 0, 0));
    // A factory asks again one second after each failure, four times in all, at 0, 1, 2 and 3
    // seconds. Half a second more covers the last ask and its error.
    RunFor(3.5f);
    EXPECT_TRUE(Showing("Hit").empty());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors().front().find("2 type particle could not be created"), std::string::npos) << Errors().front();
    EXPECT_FALSE(Factory("DamageFactory").IsBusy());

    Hit(LimbType::Guardian, float3(1, 0, 0));
    // No frame has run since the raise, so the error must have come within it.
    ASSERT_EQ(Errors().size(), 2u) << "no waiting for a type the factory does not know";
    EXPECT_NE(Errors().back().find("9 type particle could not be created"), std::string::npos) << Errors().back();
    EXPECT_FALSE(Factory("DamageFactory").IsBusy());
    EXPECT_EQ(Factory("DamageFactory").WaitingRequests(), 0u);

    // Later events are served as usual.
    Hit(LimbType::Melee, float3(1, 0, 0));
    EXPECT_EQ(Showing("Hit").size(), 1u);
}

TEST_F(ParticleEffects, APoolThatGivesOnTheThirdAskDeliversTwoSecondsLaterAndTheQueueFollows) {
    // The test keeps the pool's one copy, so the first two asks get nothing.
    Scenes::TaskScope mine(scenes.Tasks());
    Tovu::PoolSystem::IPoolObject* copy = nullptr;
    // The pointer is passed as a parameter, which is kept in the coroutine's frame. A capture
    // would live in the lambda object, a temporary that is gone after this statement.
    mine.Start([](Tovu::PoolSystem::IPoolObject*& out) -> Scenes::Task<> {
        out = co_await Pools().GetObject(PoolAsset("Scarce"));
    }(copy));
    // The pool has a free copy, so the task is expected to finish within Start.
    ASSERT_NE(copy, nullptr);
    Hit(LimbType::Thunder, float3(1, 0, 0));
    Hit(LimbType::Melee, float3(2, 0, 0));  // behind it in the factory's queue
    EXPECT_EQ(Factory("DamageFactory").WaitingRequests(), 1u);
    // The asks at 0 and 1 second find nothing. The copy goes back at 1.5, but the next ask is due
    // only at 2, so at 1.9 nothing shows and at 2.1 the effect does.
    RunFor(1.5f);
    Pools().ResetObject(PoolAsset("Scarce"), copy, {});
    RunFor(0.4f);
    EXPECT_TRUE(Showing("Scarce").empty());
    EXPECT_TRUE(Showing("Hit").empty());
    RunFor(0.2f);
    EXPECT_EQ(Showing("Scarce").size(), 1u);
    RunFor(0.1f);
    // The melee hit had a free copy all along; it came late only because the factory serves its
    // requests in order.
    EXPECT_EQ(Showing("Hit").size(), 1u);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ParticleEffects, PooledObjectsThatAreNoEffectCountAsFailedAsksInsteadOfBeingAskedForever) {
    Hit(LimbType::Poison, float3(1, 0, 0));
    RunFor(3.5f);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors().front().find("8 type particle could not be created"), std::string::npos) << Errors().front();
    // The pool starts empty and grows by one when no copy is free, so its size counts the asks.
    EXPECT_EQ(Pools().FindPool("Test/Stray")->Size, 4) << "asked four times in all";
    EXPECT_FALSE(Factory("DamageFactory").IsBusy());
}

TEST_F(ParticleEffects, ASkillEventIsReadWhenRaisedNotWhenItsObjectArrives) {
    Scenes::TaskScope mine(scenes.Tasks());
    Tovu::PoolSystem::IPoolObject* copy = nullptr;
    mine.Start([](Tovu::PoolSystem::IPoolObject*& out) -> Scenes::Task<> {
        out = co_await Pools().GetObject(PoolAsset("Scarce"));
    }(copy));
    // The only copy is held, so this request has to wait for the ask one second later, with the
    // event changed in between.
    const auto event = Skill(SkillParticleType::Dying, float3(1, 0, 3), 2);
    // The raiser reuses its event object for something else meanwhile.
    event->TargetPosition = float3(9, 9, 9);
    event->Level = 7;
    Pools().ResetObject(PoolAsset("Scarce"), copy, {});
    RunFor(1.1f);
    const auto shown = Showing("Scarce");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(Near(shown.front()->GetTransform().Position(), float3(1, 0, 3)));
}

TEST_F(ParticleEffects, TheLevelUpHandlerBurstsAtThePlayerUnlessThePlayerStandsAtTheOrigin) {
    EventBuses::EventBus<EventBuses::LevelUpEvent>::Raise(EventBuses::LevelUpEvent{{}, 3, Enums::GameStateType::Pause});
    ASSERT_EQ(Showing("Burst").size(), 1u);
    EXPECT_TRUE(Near(Showing("Burst").front()->GetTransform().Position(), float3(1, 0, 2)));
    // The first burst lives half a second; once it has ended, the final check cannot mistake it
    // for a new one.
    RunFor(0.6f);
    scenes.FindObject("Player")->GetTransform().SetPosition(float3(0.0f));
    EventBuses::EventBus<EventBuses::LevelUpEvent>::Raise(EventBuses::LevelUpEvent{{}, 4, Enums::GameStateType::Pause});
    EXPECT_TRUE(Showing("Burst").empty());
}

TEST_F(ParticleEffects, DisablingAManagerEndsItsWaitingTriggersAndItsPoolsAndEnablingItAgainServes) {
    Scenes::SceneObject& damage = *scenes.FindObject("Damage");
    Hit(LimbType::Melee, float3(1, 0, 0));
    Scenes::SceneObject* played = Showing("Hit").front();
    Hit(LimbType::Range, float3(1, 0, 0));  // waits on a pool that never gives
    RunFor(0.2f);
    damage.SetActive(false);
    EXPECT_FALSE(Factory("DamageFactory").IsBusy());
    EXPECT_EQ(Factory("DamageFactory").WaitingRequests(), 0u);
    EXPECT_EQ(Pools().FindPool("Test/Hit"), nullptr);
    // Long enough for all the remaining asks, so an empty error list means the waiting request was
    // ended rather than left to fail.
    RunFor(3.5f);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_TRUE(Showing("Hit").empty());
    // The object may be destroyed by now, so its address is only compared and never followed.
    for (const auto& scene : scenes.Scenes())
        for (const auto& object : scene->Objects()) EXPECT_NE(object.get(), played) << "handed-out copies go with their pool";

    Hit(LimbType::Melee, float3(1, 0, 0));
    EXPECT_TRUE(Showing("Hit").empty()) << "a disabled manager does not listen";
    damage.SetActive(true);
    // Served at once, so enabling the manager has set up its pools again as well as its listening.
    Hit(LimbType::Melee, float3(1, 0, 0));
    EXPECT_EQ(Showing("Hit").size(), 1u);
    RunFor(1.5f);
    EXPECT_TRUE(Showing("Hit").empty());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ParticleEffects, AnEffectDestroyedWhilePlayingTakesItsReturnAndItsMoveWithIt) {
    Skill(SkillParticleType::LevelUp, float3(1, 0, 0));
    Scenes::SceneObject* burst = Showing("Burst").front();
    auto* effect = burst->GetComponent<BasicParticleObject>();
    // The glide lasts two seconds and only one is run below, so a count of zero means it was
    // stopped, not that it finished.
    Scenes::Resources::Load<Particles::ParticleMovementStrategyBase>("Fx/Glide")->Move(*effect, float3(4, 0, 0), 2.0f);
    scenes.Destroy(*burst);
    RunFor(1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    // The pool began with two copies; the destroyed one does not return to the queue.
    EXPECT_EQ(Pools().FindPool("Test/Burst")->poolQueue.size(), 1u);
}

}  // namespace
