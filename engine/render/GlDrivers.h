// Keeps the OpenGL drivers loaded into the process loaded until it exits.
//
// Mesa unloads its driver when the last context goes, and a few blocks the driver allocated for
// itself are then held only by its unmapped globals. The sanitizer build's leak checker, which
// runs at exit, would report them, and could not even say where from (the frames of an unloaded
// library have no name, so no suppression can match them). A driver kept loaded is scanned like
// any other library and nothing is reported.
#pragma once

namespace Velmora::Render {

// Marks every GL driver loaded so far as never to be unloaded; call once a context exists.
void KeepGlDriversLoaded();

}  // namespace Velmora::Render
