#include "game/FightTally.h"

#include "game/core/EventBus.h"
#include "game/core/factories/XpDataResourceFactory.h"
#include "game/core/helpers/ConstHelper.h"
#include "game/systems/damage/EnemyAfterDyingSystem.h"

namespace Velmora {

using namespace EventBuses;

FightTally::FightTally(Ecs::World& world)
    : _world(world), _experience(Factories::XpDataResourceFactory(Helpers::ConstHelper::PlayerXpContainerPath).Create()) {
    if (auto* deaths = _world.GetExistingSystem<Systems::EnemyAfterDyingSystem>())
        deaths->OnEnemyDead.Add(Core::Delegate<void(Systems::AfterEnemyDyingModel)>::From<&FightTally::OnEnemyDead>(this));
    _experienceBinding.Add(EventBinding<ExpCollectableEvent>::WithArgsHandler::From<&FightTally::OnExperience>(this));
    _goldBinding.Add(EventBinding<GoldCollectableEvent>::WithArgsHandler::From<&FightTally::OnGold>(this));
    _itemBinding.Add(EventBinding<ItemCollectableEvent>::WithArgsHandler::From<&FightTally::OnItem>(this));
    EventBus<ExpCollectableEvent>::Register(_experienceBinding);
    EventBus<GoldCollectableEvent>::Register(_goldBinding);
    _dyingBinding.Add(EventBinding<PlayerDyingEvent>::WithArgsHandler::From<&FightTally::OnPlayerDying>(this));
    EventBus<ItemCollectableEvent>::Register(_itemBinding);
    EventBus<PlayerDyingEvent>::Register(_dyingBinding);
}

FightTally::~FightTally() {
    EventBus<ExpCollectableEvent>::Deregister(_experienceBinding);
    EventBus<GoldCollectableEvent>::Deregister(_goldBinding);
    EventBus<ItemCollectableEvent>::Deregister(_itemBinding);
    EventBus<PlayerDyingEvent>::Deregister(_dyingBinding);
    if (auto* deaths = _world.GetExistingSystem<Systems::EnemyAfterDyingSystem>())
        deaths->OnEnemyDead.Remove(Core::Delegate<void(Systems::AfterEnemyDyingModel)>::From<&FightTally::OnEnemyDead>(this));
}

void FightTally::OnGold(GoldCollectableEvent event) {
    if (!FightGoesOn()) return;
    ++_collected;
    _goldBanked += event.GoldValue;
}

}  // namespace Velmora

namespace Velmora {

void FightTally::OnPlayerDying(PlayerDyingEvent event) {
    ++_playerDeaths;
    _lastDeathPosition = event.LastPosition;
}

}  // namespace Velmora
