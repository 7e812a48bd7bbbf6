/*
 * Pairs AddGamepad with RemoveGamepad; the input system owns the gamepad and must outlive this
 * object.
 */
#include "engine/input/VirtualGamepad.h"

#include "engine/input/InputSystem.h"

namespace Velmora::Input {

VirtualGamepad::VirtualGamepad(InputSystem& system, std::string name)
    : _system(&system), _gamepad(&system.AddGamepad(std::move(name))) {}

VirtualGamepad::~VirtualGamepad() { _system->RemoveGamepad(*_gamepad); }

}  // namespace Velmora::Input
