// A small scene of pooled effects in a throw-away asset tree, run through the frame loop with a
// tween runner: the damage and skill managers with factories over test pools, the level-up
// handler on a "Player" object, and helpers that raise the events and find the played copies.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/ecs/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TweenRunner.h"
#include "game/GameTypes.h"
#include "game/core/EventBus.h"
#include "game/core/pools/PoolManagerProvider.h"
#include "game/events/PlayerParticleDamageTriggerEvent.h"
#include "game/events/SkillParticleTriggerEvent.h"
#include "game/frontend/particles/MeleeDamageParticleObject.h"
#include "game/frontend/particles/ParticleFactoryBase.h"
#include "tests/game/TempAssetRoot.h"
#include "tests/support/LogCapture.h"

namespace Velmora::Tests {

// A pooled copy that is no effect: the pools take it, the factories cannot play it.
class StrayCopy final : public Scenes::Component, public Tovu::PoolSystem::IPoolObject {
public:
    void OnSpawn(const Params&) override {}
    void OnReset(const Params&) override {}
    // Lets a pool handle the copy like any other, so that the refusal comes from the factory and
    // not from the pool.
    Scenes::SceneObject* GetSceneObject() override { return &Owner(); }
};

// SetUp writes the asset tree and loads the scene. A test then raises events with Hit or Skill,
// moves time on with RunFor, and looks at the outcome through Showing, Errors, Factory and Pools.
// Time stands still between RunFor calls, so whatever shows right after a raise was served within
// it.
class ParticleScene : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 30.0f;

    // The busy mode decides what happens when no copy is free: "DynamicExtend" adds one, "None"
    // gives nothing. The arguments go into the JSON unescaped, so they must not contain quotes or
    // backslashes.
    static std::string PoolFile(const std::string& id, const std::string& templ, int initial, const std::string& busy) {
        return R"({"type": "Pool", "PoolID": ")" + id + R"(", "Template": {"template": ")" + templ + R"("}, "InitialPoolSize": )" +
               std::to_string(initial) + R"(, "ExtendSize": 1, "MaxSize": 0, "onPoolBusy": ")" + busy + R"("})";
    }
    // Fields is a piece of raw JSON that follows a comma, so it must not be empty. The template is
    // inactive, which keeps copies hidden until they are played. Every effect gets the DamageText
    // child, though only the Hit template refers to it.
    static std::string Effect(const std::string& name, const std::string& component, const std::string& fields) {
        return R"({"name": ")" + name + R"(", "active": false, "components": [{"type": ")" + component + R"(", )" + fields +
               R"(}], "children": [{"name": "DamageText", "components": [{"type": "WorldText"}]}]})";
    }

    void SetUp() override {
        // Types come first, because the files written below name them and loading the scene looks
        // them up.
        RegisterGameTypes();
        // The type registry is static and outlives a single test, so the second SetUp in the same
        // process must not register the type again.
        if (!Scenes::TypeRegistry::Find(typeid(StrayCopy))) Scenes::TypeRegistry::Component<StrayCopy>("ParticleTestStrayCopy");
        assets.Write("Resources/Fx/Spawn.json", R"({"type": "SpawnToTargetStrategy"})");
        assets.Write("Resources/Fx/Glide.json", R"({"type": "MoveToTargetStrategy", "_movementEase": "Linear"})");
        // One jump of height 2 with a linear ease puts the peak half way through the move.
        assets.Write("Resources/Fx/Hop.json", R"({"type": "CurveMoveToTargetStrategy", "_movementEase": "Linear", "_jumpPower": 2, "_numJumps": 1})");
        // The duration has a fraction of a millisecond so that tests can see it cut off. Minimum
        // and maximum of the random range are equal, which makes the number's place predictable.
        assets.Write("Templates/Fx/Hit.json",
                     Effect("Hit", "MeleeDamageParticleObject",
                            R"("_movementStrategy": {"asset": "Fx/Spawn"}, "_duration": 1.2345, "_pool": {"asset": "Fx/Pools/Hit"},
                               "DamageText": {"ref": "Hit/DamageText"}, "DamageTextRandomRangeMin": 1, "DamageTextRandomRangeMax": 1)"));
        assets.Write("Templates/Fx/Burst.json",
                     Effect("Burst", "BasicParticleObject",
                            R"("_movementStrategy": {"asset": "Fx/Spawn"}, "_duration": 0.5, "_pool": {"asset": "Fx/Pools/Burst"})"));
        assets.Write("Templates/Fx/Scarce.json",
                     Effect("Scarce", "BasicParticleObject",
                            R"("_movementStrategy": {"asset": "Fx/Spawn"}, "_duration": 0.5, "_pool": {"asset": "Fx/Pools/Scarce"})"));
        assets.Write("Templates/Fx/Stray.json", R"({"name": "Stray", "active": false, "components": [{"type": "ParticleTestStrayCopy"}]})");
        // Two copies let a test have two effects playing at once before the pool has to grow.
        assets.Write("Resources/Fx/Pools/Hit.json", PoolFile("Test/Hit", "Fx/Hit", 2, "DynamicExtend"));
        assets.Write("Resources/Fx/Pools/Burst.json", PoolFile("Test/Burst", "Fx/Burst", 2, "DynamicExtend"));
        // A single copy and no growth: a test that takes the copy decides when the next request
        // can succeed.
        assets.Write("Resources/Fx/Pools/Scarce.json", PoolFile("Test/Scarce", "Fx/Scarce", 1, "None"));
        // No copies and no growth, so each ask of this pool fails. Its template is never needed
        // and borrows Burst.
        assets.Write("Resources/Fx/Pools/Empty.json", PoolFile("Test/Empty", "Fx/Burst", 0, "None"));
        // Grows on each ask, but with copies that the factory cannot play.
        assets.Write("Resources/Fx/Pools/Stray.json", PoolFile("Test/Stray", "Fx/Stray", 0, "DynamicExtend"));
        // Range is listed twice on purpose: the pool that never gives comes first and a working
        // one second, which shows whether the second is tried. Guardian is left out to stand for a
        // type the factory does not know.
        assets.Write("Resources/Fx/DamageFactory.json", R"({"type": "PlayerDamageParticleFactory", "_particles": [
            {"ParticleType": "Melee", "ParticlePool": {"asset": "Fx/Pools/Hit"}},
            {"ParticleType": "Range", "ParticlePool": {"asset": "Fx/Pools/Empty"}},
            {"ParticleType": "Range", "ParticlePool": {"asset": "Fx/Pools/Hit"}},
            {"ParticleType": "Thunder", "ParticlePool": {"asset": "Fx/Pools/Scarce"}},
            {"ParticleType": "Poison", "ParticlePool": {"asset": "Fx/Pools/Stray"}}]})");
        assets.Write("Resources/Fx/SkillFactory.json", R"({"type": "SkillParticleFactory", "_particles": [
            {"ParticleType": "LevelUp", "ParticlePool": {"asset": "Fx/Pools/Burst"}},
            {"ParticleType": "Dying", "ParticlePool": {"asset": "Fx/Pools/Scarce"}}]})");
        // The player starts away from the origin, where a level-up would show nothing.
        assets.Write("Scenes/Effects.json", R"({"name": "Effects", "objects": [
            {"name": "Player", "position": [1, 0, 2]},
            {"name": "Damage", "components": [{"type": "PlayerDamageParticleSystemManager", "_particleFactory": {"asset": "Fx/DamageFactory"}}]},
            {"name": "Skill", "components": [{"type": "SkillParticleSystemManager", "_particleFactory": {"asset": "Fx/SkillFactory"}}]},
            {"name": "LevelUp", "components": [{"type": "LevelUpParticleHandler", "_playerTransform": {"ref": "Player"}}]}]})");
        // Set before the scene loads, so that a runner is in place for whatever the scene starts.
        Tweening::TweenRunner::SetCurrent(&tweens);
        // Tweens move after the scene's update in each frame, so a move started during an update
        // gets its first step in that same frame.
        loop.OnAfterUpdate([this](const Scenes::SceneTime& time) { tweens.Update(time); });
        // The loader has to be in place before LoadScene, which depends on it to turn the file
        // into objects.
        scenes.SetSceneBuilder(Scenes::SceneLoader::Builder());
        scenes.LoadScene("Effects");
    }
    // The current runner is a static pointer to a member of this fixture; left set, it would
    // dangle once the test object is destroyed.
    void TearDown() override { Tweening::TweenRunner::SetCurrent(nullptr); }

    void RunFor(float seconds, float frame = Frame) {
        // Rounds to the nearest whole number of frames: 0.5 seconds are 15 frames and 1.1 are 33.
        // A plain cast could lose a frame when the division lands just below a whole number.
        for (int i = 0; i < int(seconds / frame + 0.5f); ++i) loop.RunFrame(frame);
    }
    static void Hit(Enums::LimbType type, float3 target, int32_t damage = 57, float3 offset = float3(0, 1, 0)) {
        EventBuses::EventBus<EventBuses::PlayerParticleDamageTriggerEvent>::Raise(
            EventBuses::PlayerParticleDamageTriggerEvent(type, float3(0.0f), offset, quaternion(0, 0, 0, 0), false, target, damage));
    }
    static std::shared_ptr<EventBuses::SkillParticleTriggerEvent> Skill(Enums::SkillParticleType type, float3 target, int32_t level = 0) {
        auto event = std::make_shared<EventBuses::SkillParticleTriggerEvent>(type, float3(0.0f), quaternion(1, 0, 0, 0), target, level);
        EventBuses::EventBus<EventBuses::SkillParticleTriggerEvent>::Raise(event);
        // Hands back the very object that was raised, so a test can change it while the request is
        // still waiting.
        return event;
    }
    // The copies of a template now showing, in scene order.
    std::vector<Scenes::SceneObject*> Showing(const std::string& name) const {
        std::vector<Scenes::SceneObject*> found;
        // Copies are found by their template's name. An object marked for destruction can still be
        // in the list, so it is left out.
        for (const auto& scene : scenes.Scenes())
            for (const auto& object : scene->Objects())
                if (object->Name() == name && object->ActiveSelf() && !object->IsDestroyRequested()) found.push_back(object.get());
        return found;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> lines = log.Lines();
        // The log pattern below puts the level at the start of each line, which is what this
        // filter relies on.
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("error"); });
        return lines;
    }
    // Tests read the factory's busy state and queue through this, so it must be the same instance
    // that the manager in the scene uses.
    Particles::ParticleFactoryBase& Factory(const std::string& name) { return *Scenes::Resources::Load<Particles::ParticleFactoryBase>("Fx/" + name); }
    static Tovu::PoolSystem::PoolManager& Pools() { return Palvex::PoolManagerProvider::PoolProvider(); }
    static Tovu::PoolSystem::Pool& PoolAsset(const std::string& name) { return *Scenes::Resources::Load<Tovu::PoolSystem::Pool>("Fx/Pools/" + name); }

    // Members are destroyed in reverse order, so the loop goes before the world and scenes it
    // refers to, and the scene goes while the tween runner, the assets and the log still exist.
    LogCapture log{"%l: %v"};
    TempAssetRoot assets;
    Tweening::TweenRunner tweens;
    Ecs::World world;
    Scenes::SceneRuntime scenes;
    App::FrameLoop loop{world, scenes};
};

}  // namespace Velmora::Tests
