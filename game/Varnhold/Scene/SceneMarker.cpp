/*
 * Clears the stacked analytics screens whenever a scene's marker is destroyed.
 */
#include "Varnhold/Scene/SceneMarker.h"

#include "Varnhold/Manager/PlayerRecord/Module.h"

namespace Varnhold::Scene {

void SceneMarker::OnDestroy() { Manager::Module::Tracking().ScreenPopAll(); }

}  // namespace Varnhold::Scene
