// Anchors the game library so it builds before any game source exists.
