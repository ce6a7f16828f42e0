// Registers the templates of the library's overlays (the blocking overlay and the fade overlay);
// the app calls it once at start-up, before the first overlay is shown.
#pragma once

namespace Omberlyn {

void RegisterOverlayTemplates();

}  // namespace Omberlyn
