/*
 * Holds the one random generator, seeded when first asked for.
 */
#include "game/core/helpers/MonoExtensions.h"

namespace Velmora::Helpers {

std::mt19937& MonoExtensions::SharedGenerator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace Velmora::Helpers
