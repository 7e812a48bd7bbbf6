/*
 * Checks that mistakes in registering types with TypeRegistry throw std::logic_error. One valid
 * registration runs first, and the first two cases collide with it, so it has to come before the
 * loop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/TypeRegistry.h"

namespace {

using namespace Velmora::Scenes;

struct Plain {
    int32_t A = 0;
};
// The member's name matters: scene files use the key "type" to pick a component, so a field may
// not claim it.
struct Other {
    int32_t type = 0;
};
class Part : public Component {
public:
    int32_t A = 0;
};
// The underlying type sets the range: uint8_t ends at 255, so 256 is the first value that does not
// fit.
enum class Small : uint8_t { Zero = 0 };
enum class Twice : int32_t { One = 1 };

TEST(TypeRegistry, RegistrationMistakesAreProgrammingErrors) {
    TypeRegistry::Record<Plain>("RegistryPlain").Field("A", &Plain::A);
    struct Case {
        const char* what;
        std::function<void()> registration;
    };
    const std::vector<Case> cases = {
        {"a name used twice", [] { TypeRegistry::Component<Part>("RegistryPlain"); }},
        {"a type registered twice", [] { TypeRegistry::Record<Plain>("RegistryPlainAgain"); }},
        {"a field named twice", [] { TypeRegistry::Component<Part>("RegistryPart").Field("A", &Part::A).Field("A", &Part::A); }},
        {"a field named 'type'", [] { TypeRegistry::Record<Other>("RegistryOther").Field("type", &Other::type); }},
        {"an enum value too big for its type", [] { TypeRegistry::Enum<Small>({{"Zero", 0}, {"Big", 256}}); }},
        {"an enum name used twice", [] { TypeRegistry::Enum<Twice>({{"One", 1}, {"One", 2}}); }},
    };
    for (const Case& c : cases) EXPECT_THROW(c.registration(), std::logic_error) << c.what;
}

}  // namespace
