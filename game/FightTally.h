// What a fight has brought so far, for the headless report: enemies killed, pick-ups collected,
// gold banked, the player's level and experience, and the player's deaths. Counted from what the
// fight announces (each enemy's death, each pick-up's event), so it sees the fight as the front
// end does. Once the player has died nothing more counts: the teardown that follows removes the
// enemies and the drops on the ground, and announces them as it goes, but nobody killed or caught
// them. Restart begins the count of the next fight (the deaths go on counting across fights).
// Main thread only; it listens from its construction to its destruction.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/ecs/World.h"
#include "game/core/EventBinding.h"
#include "game/core/factories/IXpDataContainer.h"
#include "game/events/ExpCollectableEvent.h"
#include "game/events/GoldCollectableEvent.h"
#include "game/events/ItemCollectableEvent.h"
#include "game/events/PlayerDyingEvent.h"
#include "game/systems/damage/AfterEnemyDyingModel.h"
#include "game/systems/damage/AfterSkillDamageModel.h"

namespace Velmora {

class FightTally {
public:
    explicit FightTally(Ecs::World& world);
    ~FightTally();
    FightTally(const FightTally&) = delete;
    FightTally& operator=(const FightTally&) = delete;

    int Killed() const { return _killed; }
    int Collected() const { return _collected; }
    int64_t GoldBanked() const { return _goldBanked; }
    int PlayerDeaths() const { return _playerDeaths; }
    void Restart();
    // What the skills did: hits by fire arrows, poison clouds dropped, thunder strikes, guardian
    // hits, hits the shield took and enemy shots the guards stopped.
    struct SkillWork {
        int ArrowHits = 0, Clouds = 0, Strikes = 0, GuardianHits = 0;
        int64_t ShieldAbsorbs = 0, ShotsStopped = 0;
    };
    SkillWork Skills() const;
    float3 LastDeathPosition() const { return _lastDeathPosition; }
    // The shared experience container's counts; null when the game has none.
    const Abstracts::DataContainers::IXpDataContainer* Experience() const { return _experience.get(); }

private:
    bool FightGoesOn() const { return !_playerDead; }
    void OnEnemyDead(Systems::AfterEnemyDyingModel) { _killed += FightGoesOn(); }
    void OnExperience(EventBuses::ExpCollectableEvent) { _collected += FightGoesOn(); }
    void OnGold(EventBuses::GoldCollectableEvent event);
    void OnItem(EventBuses::ItemCollectableEvent) { _collected += FightGoesOn(); }
    void OnPlayerDying(EventBuses::PlayerDyingEvent event);
    void OnSkillEffect(Systems::AfterSkillDamageModel effect);

    Ecs::World& _world;
    int _killed = 0;
    int _collected = 0;
    int64_t _goldBanked = 0;
    int _playerDeaths = 0;
    bool _playerDead = false;  // in this fight
    float3 _lastDeathPosition{0.0f};
    SkillWork _skills;
    std::shared_ptr<Abstracts::DataContainers::IXpDataContainer> _experience;
    EventBuses::EventBinding<EventBuses::ExpCollectableEvent> _experienceBinding;
    EventBuses::EventBinding<EventBuses::GoldCollectableEvent> _goldBinding;
    EventBuses::EventBinding<EventBuses::ItemCollectableEvent> _itemBinding;
    EventBuses::EventBinding<EventBuses::PlayerDyingEvent> _dyingBinding;
};

}  // namespace Velmora
