// Makes the skill-data assets usable as data asset files: the three skill-data classes, their
// sub-assets and per-level records. Loading checks what a pick or a panel would trip over later:
//   - a skill's sub-assets are there and of the kinds its class works with;
//   - SkillName has at least one level, and every per-level array (descriptions, icons, and the
//     arrays of the three sub-assets) has exactly one entry per level, so no level lacks an entry;
//   - names and descriptions are not empty, and every icon names a picture (Sprites/<path>.png);
//   - numbers are finite and not negative, and counts are not negative.
// A refusal names the file and the field, with the level that is wrong.
#pragma once

namespace Velmora::Skills {

void RegisterSkillDataTypes();

}  // namespace Velmora::Skills
