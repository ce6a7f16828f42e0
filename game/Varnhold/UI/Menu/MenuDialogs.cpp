/*
 * Copies the dialog template filed under a class name and hands back the dialog component found on
 * the copy, or null when any of those steps yields nothing.
 */
#include "Varnhold/UI/Menu/MenuDialogs.h"

#include "Varnhold/Manager/Scenes/PrefabManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {

Dialog::DialogBase* CreateDialogByName(const std::string& className) {
  using Manager::ServiceLocator;
  if (!ServiceLocator::HasService<Manager::PrefabManager>()) {
    stage::Log::Error("Cannot create " + className + " before the template service is registered");
    return nullptr;
  }
  const stage::Object* prototype = ServiceLocator::Resolve<Manager::PrefabManager>().GetPrefabDialog(className);
  if (prototype == nullptr) return nullptr;
  stage::Object& instance = stage::Object::Instantiate(*prototype);
  if (auto* dialog = instance.GetComponent<Dialog::DialogBase>()) return dialog;
  stage::Log::Error("The template of " + className + " carries no dialog");
  // The copy already exists by now, so it is destroyed here; otherwise each failed call would
  // leave an object without a dialog behind.
  instance.Destroy();
  return nullptr;
}

}  // namespace Varnhold::UI
