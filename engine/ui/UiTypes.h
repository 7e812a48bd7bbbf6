// Makes the interface components usable in scene and template files. Safe to call more than once.
#pragma once

namespace Velmora::Ui {

void RegisterUiTypes();

}  // namespace Velmora::Ui
