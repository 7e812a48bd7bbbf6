// Makes the render module's scene components (Camera, FollowCamera, MeshRenderer) and the shape
// names usable in scene files. The entity-side RenderMeshAuthoring is registered with the other
// engine authorings. Safe to call more than once.
#pragma once

namespace Velmora::Render {

void RegisterRenderTypes();

}  // namespace Velmora::Render
