/*
 * Sends one greeting through each singleton style: the plain one is created on demand, the
 * scene-side one must already be registered.
 */
#include "game/patterns/examples/SampleObject.h"

#include "game/patterns/examples/SampleMonoSingletonClass.h"
#include "game/patterns/examples/SampleSingleton.h"

namespace Velmora::Patterns::Examples {

void SampleObject::OnStart() {
    SampleSingleton::Instance().ThrowLog("Game is started!");
    if (SampleMonoSingletonClass* sample = SampleMonoSingletonClass::Instance()) sample->ThrowLog("Game is started!");
}

}  // namespace Velmora::Patterns::Examples
