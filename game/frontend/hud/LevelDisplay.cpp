/*
 * Writes the shared experience container's level into a text. Creation takes the container,
 * enabling and disabling add and remove one handler on it, and that handler writes the label. With
 * no container the subscriptions are skipped, yet the starting label is still written.
 */
#include "game/frontend/hud/LevelDisplay.h"

#include <fmt/format.h>

#include "game/frontend/hud/SharedXpContainer.h"

namespace Velmora::Hud {

namespace {

using LevelHandler = Abstracts::DataContainers::IXpDataContainer::LevelValueChangedHandler;

}  // namespace

std::string LevelDisplay::LevelLabel(int32_t level) { return fmt::format("Level:{}", level); }

void LevelDisplay::OnCreate() { _xpDataContainer = SharedXpContainer("LevelDisplay", *this); }

void LevelDisplay::OnEnable() {
    if (_xpDataContainer) _xpDataContainer->AddOnLevelValueChanged(LevelHandler::From<&LevelDisplay::HandleOnLevelValueChanged>(this));
}

void LevelDisplay::OnStart() { HandleOnLevelValueChanged(1); }

// Removal passes a delegate built from the same method and object as the one OnEnable added.
void LevelDisplay::OnDisable() {
    if (_xpDataContainer)
        _xpDataContainer->RemoveOnLevelValueChanged(LevelHandler::From<&LevelDisplay::HandleOnLevelValueChanged>(this));
}

void LevelDisplay::HandleOnLevelValueChanged(int32_t level) {
    if (Ui::Text* text = _levelText.Get()) text->SetText(LevelLabel(level));
}

}  // namespace Velmora::Hud
