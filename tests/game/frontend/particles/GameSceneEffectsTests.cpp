// The Game scene's effect content: every effect type the world raises finds a pooled effect that
// plays where it was asked to, damage effects with their number.
#include <gtest/gtest.h>

#include "engine/fx/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/WorldText.h"
#include "game/core/EventBus.h"
#include "game/events/LevelUpEvent.h"
#include "game/events/PlayerParticleDamageTriggerEvent.h"
#include "game/events/SkillParticleTriggerEvent.h"
#include "game/frontend/particles/BasicParticleObject.h"
#include "tests/support/GameSceneTest.h"

namespace {

using namespace Velmora;
using Enums::LimbType;
using Enums::SkillParticleType;

// Each check takes Playing() before raising an event and gives that list to Started(), which finds
// what is new. No frames are run, so an effect must appear within the raise itself, and the
// effects of earlier rounds are still playing when the next one starts.
class GameSceneEffects : public Tests::GameSceneTest {
protected:
    // The effect objects playing now, in scene order.
    std::vector<Scenes::SceneObject*> Playing() const {
        std::vector<Scenes::SceneObject*> found;
        // Pooled copies that wait for use are inactive, so the active flag is what tells a playing
        // effect from a spare one.
        for (const auto& scene : scenes.Scenes())
            for (const auto& object : scene->Objects())
                if (object->ActiveSelf() && object->GetComponent<Particles::BasicParticleObject>()) found.push_back(object.get());
        return found;
    }
    // The one effect that a raise started, checked for emitters that can play.
    Scenes::SceneObject* Started(const std::vector<Scenes::SceneObject*>& before) {
        std::vector<Scenes::SceneObject*> now = Playing();
        // Compares by address, so a copy that was already playing and is merely restarted does not
        // count as started.
        std::erase_if(now, [&](Scenes::SceneObject* o) { return std::find(before.begin(), before.end(), o) != before.end(); });
        EXPECT_EQ(now.size(), 1u);
        // A fatal assertion cannot be used in a function that returns a value, so null tells the
        // caller to skip its own checks.
        if (now.size() != 1) return nullptr;
        const auto emitters = now.front()->GetComponentsInChildren<Fx::ParticleEmitter>();
        EXPECT_FALSE(emitters.empty()) << now.front()->Name();
        for (const Fx::ParticleEmitter* emitter : emitters) EXPECT_EQ(emitter->SettingsProblem(), "") << now.front()->Name();
        return now.front();
    }
};

TEST_F(GameSceneEffects, EveryDamageTypeTheWorldRaisesPlaysAHitAndHitsShowTheirNumber) {
    // The target is kept off the world origin, because an event aimed exactly there shows nothing.
    const float3 target(3, 0, 4);
    for (const LimbType type : {LimbType::Melee, LimbType::Range, LimbType::RangeStart, LimbType::Thunder, LimbType::FireArrow,
                                LimbType::Poison, LimbType::Guardian}) {
        SCOPED_TRACE(int(type));
        const auto before = Playing();
        EventBuses::EventBus<EventBuses::PlayerParticleDamageTriggerEvent>::Raise(EventBuses::PlayerParticleDamageTriggerEvent(
            type, float3(0.0f), float3(0, 1, 0), quaternion(0, 0, 0, 0), false, target, 23));
        Scenes::SceneObject* effect = Started(before);
        if (!effect) continue;
        // This type plays on the target itself and is not asked for a number, so it leaves before
        // the checks on height and text.
        if (type == LimbType::RangeStart) {
            EXPECT_TRUE(glm::length(effect->GetTransform().Position() - target) < 1e-4f);
            continue;
        }
        // The event's offset is (0, 1, 0) and the effect plays half way along it, which puts it
        // 0.5 above the target.
        EXPECT_TRUE(glm::length(effect->GetTransform().Position() - (target + float3(0, 0.5f, 0))) < 1e-4f);
        const auto* number = effect->GetComponentInChildren<Ui::WorldText>();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->GetText(), "23");
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

TEST_F(GameSceneEffects, EverySkillDeathAndLevelUpTypePlaysAnEffectWhereItWasAsked) {
    // Walks the enum by value, so its entries must run without gaps from 0 to the last one named
    // here.
    for (int type = 0; type <= int(SkillParticleType::DyingTurtle); ++type) {
        SCOPED_TRACE(type);
        const auto before = Playing();
        // Each type gets its own x, from -4 upwards, so an effect left at an earlier place is
        // noticed. Type 4 has x = 0, and z = 2 keeps even that one off the origin.
        const float3 target(float(type) - 4.0f, 0, 2);
        EventBuses::EventBus<EventBuses::SkillParticleTriggerEvent>::Raise(std::make_shared<EventBuses::SkillParticleTriggerEvent>(
            SkillParticleType(type), target + float3(0, 3, 0), quaternion(1, 0, 0, 0), target, 9));
        if (Scenes::SceneObject* effect = Started(before)) {
            EXPECT_TRUE(glm::length(effect->GetTransform().Position() - target) < 1e-4f);
        }
    }
    // The level-up handler bursts at the player.
    const auto before = Playing();
    // The player is moved before the raise because the handler takes the position when the event
    // comes in.
    scenes.FindObject("Player")->GetTransform().SetPosition(float3(1, 0, 1));
    EventBuses::EventBus<EventBuses::LevelUpEvent>::Raise(EventBuses::LevelUpEvent{{}, 2, Enums::GameStateType::Pause});
    if (Scenes::SceneObject* burst = Started(before)) {
        EXPECT_TRUE(glm::length(burst->GetTransform().Position() - float3(1, 0, 1)) < 1e-4f);
    }
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

}  // namespace
