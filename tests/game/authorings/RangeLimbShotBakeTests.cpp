// A range limb's shot copies templates in a command buffer; one that lacks what the shot writes
// would stop that buffer at every shot, mid-fight. The bake refuses such a limb instead, naming
// the limb spawner, the row and the field that leads to the template.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>

#include "game/authorings/AfterDyingAuthoring.h"
#include "game/authorings/AttackerLimbAuthoring.h"
#include "game/authorings/AttackerLimbSpawnerAuthoring.h"
#include "game/authorings/CurveProjectileAuthoring.h"
#include "game/authorings/DirectProjectileAuthoring.h"
#include "game/authorings/DyingSpawnerAuthoring.h"
#include "game/authorings/MeleeAttackerLimbAuthoring.h"
#include "game/authorings/PlayerPhysicsDamageAuthoring.h"
#include "game/authorings/PlayerProjectileAuthoring.h"
#include "game/authorings/ProjectileAuthoring.h"
#include "game/authorings/ProjectileSpawnerAuthoring.h"
#include "game/authorings/RangeAttackerLimbAuthoring.h"
#include "game/authorings/RangeAttackerLimbWithCurveProjectileAuthoring.h"
#include "game/authorings/RangeAttackerLimbWithDirectProjectileAuthoring.h"
#include "game/authorings/RangeAttackerLimbWithProjectileAuthoring.h"
#include "game/authorings/RangeAttackerLimbWithoutProjectileAuthoring.h"
#include "tests/game/authorings/BakingFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Authorings;

// Which parts of a limb's designer data a case leaves out or gets wrong.
struct Limb {
    // Picks the curve authoring when true and the direct one when false. The defaults describe a
    // complete curve limb, so a case needs to state just what it changes.
    bool curve = true;
    bool projectileSpawner = true;
    bool dyingSpawner = true;
    // These three paths refer to templates registered by the RangeLimbShotBake constructor. The
    // area is used when curve is true and ignored otherwise.
    std::string projectile = "Projectiles/Shell";
    std::string messenger = "Messengers/Flash";
    std::string area = "Areas/Scorch";
};

class RangeLimbShotBake : public Tests::BakingFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so each one starts with this same set
    // of templates and can add or redefine some without affecting the others.
    RangeLimbShotBake() {
        DefineTemplate("Projectiles/Shell", [](Scenes::SceneObject& root) {
            // The speed has to be above 0, because the bake refuses a curve projectile that could
            // not land. The value itself plays no part in the refusal table.
            root.AddComponent<ProjectileAuthoring>().MoveSpeed = 1.25f;
            root.AddComponent<CurveProjectileAuthoring>();
            root.AddComponent<PlayerProjectileAuthoring>();
        });
        // Complete for a direct limb but wrong for a curve limb: it has the shared projectile data
        // and lacks the two curve components.
        DefineTemplate("Projectiles/Bolt", [](Scenes::SceneObject& root) {
            root.AddComponent<ProjectileAuthoring>();
            root.AddComponent<DirectProjectileAuthoring>();
            root.AddComponent<PlayerProjectileAuthoring>();
        });
        DefineTemplate("Messengers/Flash", [](Scenes::SceneObject& root) { root.AddComponent<AfterDyingAuthoring>(); });
        DefineTemplate("Areas/Scorch", [](Scenes::SceneObject& root) { root.AddComponent<PlayerPhysicsDamageAuthoring>(); });
        // A template with no authorings at all, so using it makes the bake list all the components
        // that a shot requires of that template.
        DefineTemplate("Bare", [](Scenes::SceneObject&) {});
        DefineTemplate("Limbs/Claw", [](Scenes::SceneObject& root) {
            root.AddComponent<AttackerLimbAuthoring>();
            root.AddComponent<MeleeAttackerLimbAuthoring>();
        });
        DefineTemplate("Limbs/Wand", [](Scenes::SceneObject& root) {
            root.AddComponent<AttackerLimbAuthoring>();
            root.AddComponent<RangeAttackerLimbAuthoring>();
            root.AddComponent<RangeAttackerLimbWithoutProjectileAuthoring>();
        });
    }

    void DefineLimb(const std::string& path, const Limb& limb) {
        // The lambda copies limb rather than holding the reference, since callers may pass a
        // temporary such as Limb{} that is gone once the call ends.
        DefineTemplate(path, [limb](Scenes::SceneObject& root) {
            root.AddComponent<AttackerLimbAuthoring>();
            root.AddComponent<RangeAttackerLimbAuthoring>();
            root.AddComponent<RangeAttackerLimbWithProjectileAuthoring>();
            // The two flight authorings exclude each other here, so a limb is either curve or
            // direct. For a direct limb the area path is not used.
            if (limb.curve) root.AddComponent<RangeAttackerLimbWithCurveProjectileAuthoring>().PhysicsDamageTemplate = {limb.area};
            else root.AddComponent<RangeAttackerLimbWithDirectProjectileAuthoring>();
            // Leaving the authoring out tests a missing field, while keeping it with the path
            // "Bare" tests a template that lacks components. The bake words these two failures
            // differently.
            if (limb.projectileSpawner) root.AddComponent<ProjectileSpawnerAuthoring>().Template = {limb.projectile};
            if (limb.dyingSpawner) root.AddComponent<DyingSpawnerAuthoring>().Template = {limb.messenger};
        });
    }
    // The melee and no-projectile limbs need no templates of their own; the shooter comes third.
    void PlaceSpawner(const std::string& shooter) {
        // The shooter's position is repeated as Templates[2] in Row, so changing this list means
        // changing that text too.
        Place<AttackerLimbSpawnerAuthoring>("LimbSpawner").Templates = {{"Limbs/Claw"}, {"Limbs/Wand"}, {shooter}};
    }
};

TEST_F(RangeLimbShotBake, CompleteLimbsBake) {
    DefineLimb("Limbs/Mortar", Limb{});
    Limb bow;
    bow.curve = false;
    // A direct limb bakes without a DyingSpawnerAuthoring, while the same omission on a curve limb
    // is refused in the NoMessenger case.
    bow.dyingSpawner = false;
    bow.projectile = "Projectiles/Bolt";
    DefineLimb("Limbs/Bow", bow);
    Place<AttackerLimbSpawnerAuthoring>("LimbSpawner").Templates = {{"Limbs/Claw"}, {"Limbs/Mortar"}, {"Limbs/Wand"}, {"Limbs/Bow"}};
    // An empty error text stands for a bake that succeeded. All four kinds of limb share one
    // spawner here, so a check too strict for any of them would fail this test.
    EXPECT_EQ(BakeError(), "");
}

// The shared start of the messages that blame a spawner row. The index counts from zero, so the
// third template is 2.
constexpr const char* Row = "AttackerLimbSpawnerAuthoring on 'LimbSpawner': Templates[2] 'Limbs/Shooter'";

struct RefusedLimb {
    // Becomes part of the test's name, so it has to be unique in the table and consist of letters,
    // digits or underscores.
    const char* name;
    Limb limb;
    std::string error;
};

// Starts from a complete curve limb, applies one change and returns the result by value, which
// lets the table below build each case inside its initializer.
Limb With(const std::function<void(Limb&)>& change) {
    Limb limb;
    change(limb);
    return limb;
}

// The text before and after the list of lacking components. For StraightProjectile the parts join
// to "... lacks CurveProjectileTag, CurveProjectileMoveData, which a curve range limb's projectile
// needs ...". CurveProjectileUse begins with the comma, so the list in between must not end with
// one.
const std::string CurveProjectile = std::string(Row) + ": its ProjectileSpawnerAuthoring.Template lacks ";
const std::string CurveProjectileUse = ", which a curve range limb's projectile needs to be fired, to fly and to end";

// Several gaps of the same kind are reported in one message, joined by commas in a fixed order, as
// in Neither and BareProjectile. The strings used here are built at run time, and objects in one
// source file are initialized in order of definition, so Row's users above must stay above this
// table.
const RefusedLimb RefusedLimbs[] = {
    {"NoProjectile", With([](Limb& l) { l.projectileSpawner = false; }),
     std::string(Row) + " lacks ProjectileSpawnerAuthoring.Template, which a curve range limb copies at every shot"},
    {"NoMessenger", With([](Limb& l) { l.dyingSpawner = false; }),
     std::string(Row) + " lacks DyingSpawnerAuthoring.Template, which a curve range limb copies at every shot"},
    {"Neither", With([](Limb& l) { l.projectileSpawner = l.dyingSpawner = false; }),
     std::string(Row) +
         " lacks ProjectileSpawnerAuthoring.Template, DyingSpawnerAuthoring.Template, which a curve range limb copies "
         "at every shot"},
    {"StraightProjectile", With([](Limb& l) { l.projectile = "Projectiles/Bolt"; }),
     CurveProjectile + "CurveProjectileTag, CurveProjectileMoveData" + CurveProjectileUse},
    {"BareProjectile", With([](Limb& l) { l.projectile = "Bare"; }),
     CurveProjectile + "DestroyTag, ProjectileDamageData, MoveData, CurveProjectileTag, CurveProjectileMoveData" +
         CurveProjectileUse},
    {"BareMessenger", With([](Limb& l) { l.messenger = "Bare"; }),
     std::string(Row) +
         ": its DyingSpawnerAuthoring.Template lacks DestroyTag, which the muzzle and impact messengers of every shot "
         "need to be removed"},
    {"BareArea", With([](Limb& l) { l.area = "Bare"; }),
     std::string(Row) +
         ": its RangeAttackerLimbWithCurveProjectileAuthoring.PhysicsDamageTemplate lacks DestroyTag, PhysicsDamageData, "
         "PlayerPhysicsDamageTag, which the area a landing shell leaves needs to be placed, to hurt and to end"},
    {"DirectWithoutProjectile", With([](Limb& l) { l.curve = l.projectileSpawner = false; }),
     std::string(Row) + " lacks ProjectileSpawnerAuthoring.Template, which a direct range limb copies at every shot"},
    {"DirectFiringShells", With([](Limb& l) { l.curve = false; }),
     std::string(Row) +
         ": its ProjectileSpawnerAuthoring.Template lacks DirectProjectileTag, LifeTimeData, which a direct range limb's "
         "projectile needs to be fired, to fly and to end"},
};

// Combines the prepared templates with a case from the table, so the test body can reach both the
// fixture helpers and GetParam.
class RefusedRangeLimb : public RangeLimbShotBake, public ::testing::WithParamInterface<RefusedLimb> {};

TEST_P(RefusedRangeLimb, IsRefusedNamingTheRowAndTheFieldThatLeadsToTheTemplate) {
    DefineLimb("Limbs/Shooter", GetParam().limb);
    PlaceSpawner("Limbs/Shooter");
    // Compares the whole message, so any change to the wording, the order of components or the row
    // index in the bake has to be repeated in the table.
    EXPECT_EQ(BakeError(), GetParam().error);
}

// The last argument names each test after its case instead of its index, so a failure shows which
// limb was accepted or described wrongly.
INSTANTIATE_TEST_SUITE_P(Limbs, RefusedRangeLimb, ::testing::ValuesIn(RefusedLimbs),
                         [](const ::testing::TestParamInfo<RefusedLimb>& info) { return std::string(info.param.name); });

class CurveShellSpeed : public RangeLimbShotBake, public ::testing::WithParamInterface<float> {};

TEST_P(CurveShellSpeed, ThatCouldNeverLandIsRefused) {
    const float speed = GetParam();
    // Defines the path that the constructor already registered, and the test relies on this later
    // definition being the one baked. Otherwise the shell would keep its speed of 1.25 and the
    // bake would succeed.
    DefineTemplate("Projectiles/Shell", [speed](Scenes::SceneObject& root) {
        root.AddComponent<ProjectileAuthoring>().MoveSpeed = speed;
        root.AddComponent<CurveProjectileAuthoring>();
    });
    DefineLimb("Limbs/Shooter", Limb{});
    PlaceSpawner("Limbs/Shooter");
    // This error starts with the template's own file and names CurveProjectileAuthoring, not the
    // spawner row, because the fault lies in the shell's speed whichever limb fires it.
    EXPECT_EQ(BakeError(), fmt::format("Templates/Projectiles/Shell.json: "
                                       "CurveProjectileAuthoring on 'Projectiles/Shell': ProjectileAuthoring.MoveSpeed is {}; "
                                       "a curve projectile needs it above 0 to ever land",
                                       speed));
}

// Zero is the boundary and -2 lies beyond it, so the check has to demand a speed strictly above 0
// and not merely reject negative ones.
INSTANTIATE_TEST_SUITE_P(StandingOrBackwards, CurveShellSpeed, ::testing::Values(0.0f, -2.0f));

}  // namespace
