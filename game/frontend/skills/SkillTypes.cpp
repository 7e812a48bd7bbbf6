/*
 * Registers the skill front end's components for scene files: the controllers, the manager and the
 * parts of the panel. Most controllers go through templates that bind skillTypeData and attach a
 * check of the asset's class, so a skill without further fields takes one line in
 * RegisterControllers. RegisterSkillTypes runs the data types, the controllers and the panel in
 * that order. The checks report a bad field by throwing a FieldError with its name.
 */
#include "game/frontend/skills/SkillTypes.h"

#include <mutex>

#include <fmt/format.h>

#include "engine/scene/FieldError.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frontend/skills/SkillManager.h"
#include "game/frontend/skills/SkillPanelController.h"
#include "game/frontend/skills/SkillSlotController.h"
#include "game/frontend/skills/SkillSlotManager.h"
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
#include "game/frontend/skills/data/BuffSkillTypeData.h"
#include "game/frontend/skills/data/DamageOverTimeSkillTypeData.h"
#include "game/frontend/skills/data/SkillDataTypes.h"

namespace Velmora::Skills {

namespace {

using Scenes::FieldError;
using Scenes::TypeRegistry;

// The reference is typed as AbstractSkillData, so the compiler cannot tell a buff asset from a
// damage one; the dynamic_cast does, and it also accepts classes derived from Data. `wanted`
// serves the messages only, and nothing ties it to Data, so callers must keep the two in step.
template <class Data>
void CheckSkillData(const Scenes::AssetRef<AbstractSkillData>& data, const char* wanted) {
    // Tested first so that the message below has an asset whose path it can print.
    if (!data) throw FieldError::At("skillTypeData", fmt::format("names no skill data; this skill needs a {}", wanted));
    if (!dynamic_cast<const Data*>(data.Get()))
        throw FieldError::At("skillTypeData", fmt::format("'{}' is no {}, which this skill reads", data.Path(), wanted));
}

// Controller needs a skillTypeData member reachable from here, and `name` is the name it is
// registered under. Use this directly only for a new data family; the two wrappers below cover the
// existing ones.
template <class Controller, class Data>
void RegisterController(const char* name, const char* dataName) {
    TypeRegistry::Component<Controller>(name)
        .Field("skillTypeData", &Controller::skillTypeData)
        .Check([dataName](const Controller& controller) { CheckSkillData<Data>(controller.skillTypeData, dataName); });
}

// Pairs the damage family's class with its printed name in one place, so the controllers
// registered through it cannot name the wrong one.
template <class Controller>
void RegisterDamageController(const char* name) {
    RegisterController<Controller, DamageOverTimeSkillTypeData>(name, "DamageOverTimeSkillTypeData");
}

// The same pairing for the buff family.
template <class Controller>
void RegisterBuffController(const char* name) {
    RegisterController<Controller, BuffSkillTypeData>(name, "BuffSkillTypeData");
}

// The strings are registered separately from the C++ names: renaming a class leaves its string as
// it was, while changing a string breaks the scene files that use the old one. The wrapper chosen
// for a controller decides which data it accepts, so a controller moved to the other family must
// move here too.
void RegisterControllers() {
    using namespace Controllers;
    RegisterDamageController<DefenderSkillController>("DefenderSkillController");
    RegisterDamageController<FireArrowSkillController>("FireArrowSkillController");
    RegisterDamageController<GuardianSkillController>("GuardianSkillController");
    RegisterDamageController<PosionSkillController>("PosionSkillController");
    RegisterDamageController<ShieldSkillController>("ShieldSkillController");
    RegisterDamageController<ThunderSkillController>("ThunderSkillController");
    RegisterBuffController<MagnetSkillController>("MagnetSkillController");
    RegisterBuffController<AttackDamageSkillController>("AttackDamageSkillController");
    RegisterBuffController<HealthSkillController>("HealthSkillController");
    RegisterBuffController<AttackSpeedSkillController>("AttackSpeedSkillController");
    // Written out because this skill has a second field, and its check has to cover both. It still
    // belongs to the buff family.
    TypeRegistry::Component<MovementSpeedSkillController>("MovementSpeedSkillController")
        .Field("skillTypeData", &MovementSpeedSkillController::skillTypeData)
        .Field("movementSettings", &MovementSpeedSkillController::movementSettings)
        .Check([](const MovementSpeedSkillController& controller) {
            // Throws on bad data before the settings are looked at, so when both are missing only
            // skillTypeData is reported.
            CheckSkillData<BuffSkillTypeData>(controller.skillTypeData, "BuffSkillTypeData");
            if (!controller.movementSettings) throw FieldError::At("movementSettings", "names no movement settings for the skill to write");
        });
}

// None of these types has a check, so unset references are accepted here and dealt with at run
// time: SkillManager goes on with no slots, and SkillSlotController and SkillPanelController look
// on their own object for a missing button or fader.
void RegisterPanel() {
    TypeRegistry::Component<SkillManager>("SkillManager")
        .Field("_skillSlotParent", &SkillManager::_skillSlotParent)
        .Field("_shuffleSeed", &SkillManager::_shuffleSeed);
    // _testTitle and _testMessage are public too but left out, since SetContent and ClearContent
    // fill them while the game runs.
    TypeRegistry::Component<SkillSlotController>("SkillSlotController")
        .Field("_slotImage", &SkillSlotController::_slotImage)
        .Field("_button", &SkillSlotController::_button)
        .Field("_titleText", &SkillSlotController::_titleText)
        .Field("_descriptionText", &SkillSlotController::_descriptionText)
        .Field("_messageText", &SkillSlotController::_messageText)
        .Field("_levelText", &SkillSlotController::_levelText);
    TypeRegistry::Component<SkillSlotManager>("SkillSlotManager").Field("_slots", &SkillSlotManager::_slots);
    TypeRegistry::Component<SkillPanelController>("SkillPanelController")
        .Field("_canvasGroupOpenCloseHandler", &SkillPanelController::_canvasGroupOpenCloseHandler);
}

}  // namespace

void RegisterSkillTypes() {
    static std::once_flag once;
    // The guard covers the three calls as one unit: should one throw, the next call of
    // RegisterSkillTypes begins again with the data types.
    std::call_once(once, [] {
        RegisterSkillDataTypes();
        RegisterControllers();
        RegisterPanel();
    });
}

}  // namespace Velmora::Skills
