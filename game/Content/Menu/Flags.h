// The flag of each language the game speaks, painted in code and filed as
// "Textures/Multilingual/<code>_flag".
#pragma once

namespace Content::Menu {

void RegisterFlags();

}  // namespace Content::Menu
