// The eleven skill controllers of the Game scene: what a pick hands the fight, read from the
// skill's own data, and what reaches the world; levels and their reset; and what a pick does when
// its system is missing or its data is of the other family.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <filesystem>

#include "engine/scene/AssetError.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "game/components/CombatComponents.h"
#include "game/components/LimbComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/components/SkillComponents.h"
#include "game/core/EventBinding.h"
#include "game/core/EventBus.h"
#include "game/events/AttackSpeedIncreasePowerUpEvent.h"
#include "game/frontend/BaseAttackLimbController.h"
#include "game/frontend/movement/MovementSettings.h"
#include "game/frontend/skills/controllers/AttackDamageSkillController.h"
#include "game/frontend/skills/controllers/AttackSpeedSkillController.h"
#include "game/frontend/skills/controllers/DefenderSkillController.h"
#include "game/frontend/skills/controllers/FireArrowSkillController.h"
#include "game/frontend/skills/controllers/GuardianSkillController.h"
#include "game/frontend/skills/controllers/HealthSkillController.h"
#include "game/frontend/skills/controllers/MagnetSkillController.h"
#include "game/frontend/skills/controllers/MovementSpeedSkillController.h"
#include "game/frontend/skills/controllers/PosionSkillController.h"
#include "game/frontend/skills/controllers/ShieldSkillController.h"
#include "game/frontend/skills/controllers/ThunderSkillController.h"
#include "tests/game/TempAssetRoot.h"
#include "tests/game/frontend/skills/SkillSceneFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using namespace Velmora::Controllers;

// The scene, its world and the skill manager come from the base fixture. The helpers here reach a
// controller on the scene side and the entity on the world side that its picks should change, so
// each test can compare the two.
class SkillControllers : public Tests::SkillScene {
protected:
    template <class T>
    T& Controller(const std::string& name) {
        // Skills are found by the name of their object under SkillManager. The checks are EXPECT
        // and not ASSERT because a fatal assertion needs a function that returns void; the name in
        // the message tells which skill was not found.
        Scenes::SceneObject* object = scenes.FindObject("SkillManager")->FindChild(name);
        EXPECT_NE(object, nullptr) << name;
        T* controller = object->GetComponent<T>();
        EXPECT_NE(controller, nullptr) << name;
        return *controller;
    }
    Ecs::EntityManager& Manager() { return world.EntityManager(); }
    // Each skill has one entity marked by its own tag. Asking for it as a singleton demands
    // exactly one, so a second entity with the tag would fail here.
    template <class Tag>
    Ecs::Entity Skill() { return Manager().GetSingletonEntity<Tag>(); }
    // Calls with two template arguments stand in extra parentheses inside the EXPECT macros,
    // because the preprocessor would otherwise split them at the comma.
    template <class T, class Tag>
    T Read() { return Manager().GetComponentData<T>(Skill<Tag>()); }
    // The unlocked tag is switched on and off rather than added, so it can be asked for before the
    // first pick too.
    template <class Tag>
    bool Unlocked() { return Manager().IsComponentEnabled<UnlockedSkillTag>(Skill<Tag>()); }
    template <class Tag>
    int Count() { return Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<Tag>()).CalculateEntityCount(); }
    // Picks the skill as the panel does and lets the world take it up.
    void Pick(Abstracts::Controllers::ISkillController& skill) {
        // ApplyEffect only hands the numbers over; the frame after it lets the world's systems act
        // on them. Values read without that frame could still be the old ones.
        skill.ApplyEffect();
        RunFor(Frame);
    }
};

TEST_F(SkillControllers, AFirstPickHandsOverEntryZeroWithLevelZeroAndTheNextPickEntryOne) {
    auto& fireArrow = Controller<FireArrowSkillController>("FireArrow");
    ASSERT_FALSE(Unlocked<FireArrowSkillTag>());
    for (int pick = 0; pick < 2; ++pick) {
        SCOPED_TRACE("pick " + std::to_string(pick + 1));
        // Read before the pick, because the pick raises the level and GetData follows the level.
        // Pick 1 hands over entry 0 and leaves level 1, pick 2 hands over entry 1 and leaves level
        // 2.
        const auto [damage, timed, area] = fireArrow.GetData();
        Pick(fireArrow);
        EXPECT_EQ(fireArrow.GetLevel(), pick + 1);
        EXPECT_TRUE(Unlocked<FireArrowSkillTag>());
        EXPECT_EQ((Read<FireArrowSkillData, FireArrowSkillTag>().FireCount), damage.TargetCount);
        EXPECT_EQ((Read<FireArrowSkillData, FireArrowSkillTag>().Level), pick) << "the level before the pick";
        // The world keeps damage as a whole number, and the cast cuts the fraction off: 7.9 would
        // become 7.
        EXPECT_EQ((Read<DamageData, FireArrowSkillTag>().MaxDamage), int32_t(damage.Damage));
        EXPECT_EQ((Read<DamageTimeData, FireArrowSkillTag>().MaxTime), timed.EffectDuration);
    }
    // Entry 0 is read by its number, whatever the level is now. The comparison tells something
    // only while entries 0 and 1 of this asset differ in TargetCount.
    const auto [first, firstTiming, firstArea] = fireArrow.skillTypeData->GetData<Skills::SkillDamageComponent, Skills::TimedEffectComponent,
                                                                                  Skills::AreaOfEffectData>(0);
    EXPECT_NE((Read<FireArrowSkillData, FireArrowSkillTag>().FireCount), first.TargetCount) << "the second entry replaced the first";
}

// Each damage skill reads other fields of the three arrays; every one of them must land in its
// own place, so the numbers are checked against the skill's own entry.
TEST_F(SkillControllers, EveryDamageSkillsPickPutsTheLevelsNumbersWhereItsSystemsReadThem) {
    auto& poison = Controller<PosionSkillController>("Poison");
    const auto [poisonHit, poisonTime, poisonArea] = poison.GetData();
    Pick(poison);
    EXPECT_TRUE(Unlocked<PoisonSkillTag>());
    EXPECT_EQ((Read<PoisonSkillData, PoisonSkillTag>().Scale), poisonArea.AreaRadius);
    // For poison the duration goes to the timer and the interval to the cloud, the other way round
    // from what the field names suggest. Swapping the two would still compile, since both are
    // floats.
    EXPECT_EQ((Read<DamageTimeData, PoisonSkillTag>().MaxTime), poisonTime.EffectDuration) << "the period between clouds";
    EXPECT_EQ((Read<PoisonSkillData, PoisonSkillTag>().Duration), poisonTime.EffectInterval) << "how long a cloud lasts";
    EXPECT_EQ((Read<DamageData, PoisonSkillTag>().MaxDamage), int32_t(poisonHit.Damage));

    auto& thunder = Controller<ThunderSkillController>("Thunder");
    Pick(thunder);  // a first pick at level 0, so a record left at level 0 says nothing yet
    // Read between the two picks, so it is entry 1 that the second pick should bring into the
    // world.
    const auto [thunderHit, thunderTime, thunderArea] = thunder.GetData();
    Pick(thunder);
    EXPECT_EQ((Read<ThunderSkillData, ThunderSkillTag>().Radius), thunderArea.AreaRadius);
    EXPECT_EQ((Read<ThunderSkillData, ThunderSkillTag>().ToDamageEnemyCount), thunderHit.TargetCount);
    // Thunder's timer is fed from the interval, unlike those of poison and the fire arrow, which
    // take the duration.
    EXPECT_EQ((Read<DamageTimeData, ThunderSkillTag>().MaxTime), thunderTime.EffectInterval);
    EXPECT_EQ((Read<DamageData, ThunderSkillTag>().MaxDamage), int32_t(thunderHit.Damage));
    EXPECT_EQ((Read<ThunderSkillData, ThunderSkillTag>().Level), 0) << "thunder's record carries no level";

    auto& shield = Controller<ShieldSkillController>("Shield");
    const auto [shieldHit, shieldTime, shieldArea] = shield.GetData();
    Pick(shield);
    EXPECT_EQ((Read<ShieldSkillData, ShieldSkillTag>().MaxLifeTime), shieldTime.EffectDuration);
    EXPECT_TRUE((Read<ShieldSkillData, ShieldSkillTag>().IsActive));

    auto& defender = Controller<DefenderSkillController>("Defender");
    const auto [guardHit, guardTime, guardArea] = defender.GetData();
    Pick(defender);
    EXPECT_EQ((Read<DefenderSkillData, DefenderSkillTag>().MaxLifeTime), guardTime.EffectDuration);
    // Here both times land in the skill's own record: how long it lives, and how long until it is
    // active again.
    EXPECT_EQ((Read<DefenderSkillData, DefenderSkillTag>().MaxActiveAgainTime), guardTime.EffectInterval);
    EXPECT_EQ(Count<DefenderTag>(), 1);

    auto& guardian = Controller<GuardianSkillController>("Guardian");
    // Picked twice so that the second pick has a guardian to find. It must give that one the
    // numbers of entry 1 and not make another.
    Pick(guardian);
    const auto [bladeHit, bladeTime, bladeArea] = guardian.GetData();
    Pick(guardian);
    ASSERT_EQ(Count<GuardianPropertieData>(), 1) << "one guardian after two picks";
    // The guardian's numbers are read from the guardian itself, not from the skill's entity. The
    // ASSERT on the count keeps this line from asking for a singleton that is not there.
    const Ecs::Entity blade = Manager().GetSingletonEntity<GuardianPropertieData>();
    EXPECT_EQ(Manager().GetComponentData<GuardianPropertieData>(blade).Range, bladeArea.AreaRadius);
    EXPECT_EQ(Manager().GetComponentData<DamageData>(blade).MaxDamage, int32_t(bladeHit.Damage));
    EXPECT_EQ(Manager().GetComponentData<DamageTimeData>(blade).MaxTime, bladeTime.EffectInterval);
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

TEST_F(SkillControllers, BuffPicksRaiseThePlayerAndItsLimbsAndMovementReplacesItsBonus) {
    // The attack-damage pick works on limb entities, and these exist only after the hand-over
    // delay; the extra 0.2 s is a margin over it.
    RunFor(Controllers::BaseAttackLimbController::HandOverDelay + 0.2f);  // the limbs get their entities
    const Ecs::Entity player = Manager().GetSingletonEntity<PlayerTag>();
    // All five buff skills carry their number in the first element of the data. It has to be read
    // before the pick it belongs to, since the next level may hold another number.
    const auto buffOf = [](auto& controller) { return std::get<0>(controller.GetData()).BuffPowerPercent; };

    auto& magnet = Controller<MagnetSkillController>("Magnet");
    const float range = buffOf(magnet);
    Pick(magnet);
    // The magnet's number becomes the range itself; it is not added to the range the player had.
    EXPECT_EQ(Manager().GetComponentData<PlayerCollectibleComponent>(player).CollectibleRange, range);

    auto& health = Controller<HealthSkillController>("Health");
    const float before = Manager().GetComponentData<HealthData>(player).MaxHealth;
    const float bonus = buffOf(health);
    Pick(health);
    // Despite its name the percent is added as a plain amount: a maximum of 200 and a buff of 30
    // give 230, not 260.
    EXPECT_EQ(Manager().GetComponentData<HealthData>(player).MaxHealth, before + bonus);

    auto limbs = Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<AttackerLimbTag, DamageData>());
    ASSERT_GT(limbs.CalculateEntityCount(), 0);
    // Damage is noted in the order in which the query visits the limbs. The later comparison by
    // index relies on the same order, which holds as long as no limb is added or removed in
    // between.
    std::vector<int32_t> damage;
    limbs.ForEach([&](const DamageData& d) { damage.push_back(d.MaxDamage); });
    auto& sharp = Controller<AttackDamageSkillController>("AttackDamage");
    // Cut to a whole number like the damage it is added to, so a buff of 2.5 would raise each limb
    // by 2.
    const int32_t added = int32_t(buffOf(sharp));
    Pick(sharp);
    size_t i = 0;
    limbs.ForEach([&](const DamageData& d) { EXPECT_EQ(d.MaxDamage, damage[i++] + added); });

    // Attack speed changes no component here: the pick raises an event, so a listener stands in
    // for the limbs that would hear it.
    struct SpeedListener {
        void On(EventBuses::AttackSpeedIncreasePowerUpEvent event) { Told.push_back(event.PowerUpPercent); }
        std::vector<float> Told;
        EventBuses::EventBinding<EventBuses::AttackSpeedIncreasePowerUpEvent> Binding;
    } listener;
    listener.Binding.Add(decltype(listener.Binding)::WithArgsHandler::From<&SpeedListener::On>(&listener));
    EventBuses::EventBus<EventBuses::AttackSpeedIncreasePowerUpEvent>::Register(listener.Binding);
    auto& frenzy = Controller<AttackSpeedSkillController>("AttackSpeed");
    const float speed = buffOf(frenzy);
    Pick(frenzy);
    // The listener is a local of this test, so its binding must leave the bus before the test
    // ends.
    EventBuses::EventBus<EventBuses::AttackSpeedIncreasePowerUpEvent>::Deregister(listener.Binding);
    // Comparing the whole list also shows that one pick raises the event exactly once.
    EXPECT_EQ(listener.Told, std::vector<float>{speed});

    auto& feet = Controller<MovementSpeedSkillController>("MovementSpeed");
    EXPECT_EQ(feet.movementSettings->SpeedBuff, 0.0f) << "set to 0 when the skill is made";
    Pick(feet);
    // Read after the first pick, so it is the bonus of entry 1. If the picks added up, SpeedBuff
    // would hold the bonuses of entries 0 and 1 together.
    const float second = buffOf(feet);
    Pick(feet);
    EXPECT_EQ(feet.movementSettings->SpeedBuff, second) << "the second pick's bonus, not the sum";
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

TEST_F(SkillControllers, AResetAfterThreePicksGoesBackToLevelZeroAndLeavesTheWorldAlone) {
    auto& fireArrow = Controller<FireArrowSkillController>("FireArrow");
    // Three picks leave the controller at level 3 and the record in the world at level 2, since
    // the record keeps the level from before the pick.
    for (int pick = 0; pick < 3; ++pick) Pick(fireArrow);
    // A copy of the record from before the reset, to compare with afterwards.
    const FireArrowSkillData picked = Read<FireArrowSkillData, FireArrowSkillTag>();
    fireArrow.ResetSkill();
    // The frame gives the systems their chance: if the reset had handed anything over, it would
    // have reached the world by now.
    RunFor(Frame);
    EXPECT_EQ(fireArrow.GetLevel(), 0);
    EXPECT_TRUE(manager->GetActiveSkills().empty());
    EXPECT_EQ((Read<FireArrowSkillData, FireArrowSkillTag>().FireCount), picked.FireCount);
    EXPECT_EQ((Read<FireArrowSkillData, FireArrowSkillTag>().Level), picked.Level);
    // The reset concerns the controller's level and the manager's list of active skills. The skill
    // stays unlocked in the world with its last numbers.
    EXPECT_TRUE(Unlocked<FireArrowSkillTag>());
}

// Controllers made in code, in a world that has none of the skill systems.
class SkillControllersAlone : public ::testing::Test {
protected:
    void SetUp() override { RegisterGameTypes(); }
    template <class T>
    T& Make(const std::string& skill) {
        auto& controller = runtime.CreateObject(scene, skill).AddComponent<T>();
        // The asset's folder and file share the skill's name, so "Magnet" becomes
        // "SkillData/Magnet/Magnet".
        controller.skillTypeData = Scenes::AssetRef<Skills::AbstractSkillData>("SkillData/" + skill + "/" + skill);
        return controller;
    }

    Tests::LogCapture log{"%l: %v"};
    // The order of these members matters: the scene is created by the runtime and must come after
    // it, and the runtime, declared after the world, is destroyed before it.
    Ecs::World world;  // the default world, without systems
    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Skills");
};

TEST_F(SkillControllersAlone, APickWhoseSystemIsMissingIsLoggedAndLeavesTheLevel) {
    // Each controller is paired with the name of the system that its error must mention. Attack
    // speed and movement speed are not in the list, because one works through an event and the
    // other through the movement settings.
    std::vector<std::pair<Abstracts::Controllers::ISkillController*, std::string>> skills = {
        {&Make<FireArrowSkillController>("FireArrow"), "FireArrowUpdateSkillSystem"},
        {&Make<PosionSkillController>("Poison"), "PoisonUpdateSkillSystem"},
        {&Make<ThunderSkillController>("Thunder"), "ThunderUpdateSkillSystem"},
        {&Make<ShieldSkillController>("Shield"), "ShieldUpdateSkillSystem"},
        {&Make<DefenderSkillController>("Defender"), "DefenderUpdateSkillSystem"},
        {&Make<GuardianSkillController>("Guardian"), "GuardianUpdateSkillSystem"},
        {&Make<MagnetSkillController>("Magnet"), "MagnetUpdateSkillSystem"},
        {&Make<AttackDamageSkillController>("AttackDamage"), "DamageIncreaseSkillSystem"},
        {&Make<HealthSkillController>("Health"), "HealthSkillSystem"},
    };
    for (auto& [skill, system] : skills) {
        SCOPED_TRACE(system);
        const size_t before = log.Lines().size();
        EXPECT_NO_THROW(skill->ApplyEffect());
        // The level must not rise when nothing was handed over; otherwise the next pick would skip
        // entry 0.
        EXPECT_EQ(skill->GetLevel(), 0);
        // Exactly one new line per pick. It is an ASSERT because the checks after it read the last
        // line and would otherwise judge an older one.
        ASSERT_EQ(log.Lines().size(), before + 1);
        EXPECT_TRUE(log.Lines().back().starts_with("error")) << log.Lines().back();
        EXPECT_NE(log.Lines().back().find(system), std::string::npos) << log.Lines().back();
    }
}

TEST_F(SkillControllersAlone, DataOfTheOtherFamilyFailsThePickBeforeTheLevelRises) {
    auto& fireArrow = Make<FireArrowSkillController>("FireArrow");
    // Replaces the data that Make assigned with a buff asset. The controller asks for the damage
    // family's three types, and the data cannot be cast to them.
    fireArrow.skillTypeData = Scenes::AssetRef<Skills::AbstractSkillData>("SkillData/Magnet/Magnet");
    EXPECT_THROW(fireArrow.ApplyEffect(), std::bad_any_cast);
    // The throw has to come before the level is raised, so a failed pick leaves the controller as
    // it was.
    EXPECT_EQ(fireArrow.GetLevel(), 0);
}

TEST(SkillControllerFiles, ASceneIsRefusedWhenASkillNamesNoDataOfItsFamily) {
    RegisterGameTypes();
    // Taken before any temporary root exists: inside the loop Root() gives the temporary tree, and
    // the game's own folder would be out of reach.
    const std::filesystem::path game = Scenes::Assets::Root();
    struct Case {
        std::string component;
        std::vector<std::string> mentions;
    };
    // The first case has no data at all, the second has data of the buff family for a damage
    // skill, and the third has the right data but lacks the movement settings that this one
    // controller needs as well.
    for (const Case& c : {Case{R"({"type": "FireArrowSkillController"})", {"skillTypeData", "names no skill data"}},
                          Case{R"({"type": "FireArrowSkillController", "skillTypeData": {"asset": "SkillData/Magnet/Magnet"}})",
                               {"skillTypeData", "is no DamageOverTimeSkillTypeData"}},
                          Case{R"({"type": "MovementSpeedSkillController",
                                   "skillTypeData": {"asset": "SkillData/MovementSpeed/MovementSpeed"}})",
                               {"movementSettings"}}}) {
        SCOPED_TRACE(c.component);
        Tests::TempAssetRoot assets;
        // The game's resources are copied in so that the skill data named in a case really loads,
        // and the refusal is about the component and not about a file that cannot be found.
        std::filesystem::copy(game / "Resources", Scenes::Assets::Root() / "Resources", std::filesystem::copy_options::recursive);
        // The smallest scene that can hold the case: one object with one component, spliced in as
        // JSON.
        assets.Write("Scenes/Skills.json", R"({"name": "Skills", "objects": [{"name": "Skill", "components": [)" + c.component + "]}]}");
        Scenes::SceneRuntime runtime;
        runtime.SetSceneBuilder(Scenes::SceneLoader::Builder());
        // A try block rather than EXPECT_THROW, because the text of the error is checked too.
        // Another type of exception is not caught here and fails the test as well.
        try {
            runtime.LoadScene("Skills");
            ADD_FAILURE() << "loaded";
        } catch (const Scenes::AssetError& error) {
            for (const std::string& mention : c.mentions) EXPECT_NE(std::string(error.what()).find(mention), std::string::npos) << error.what();
        }
    }
}

}  // namespace
