#include "Content/LaunchBuilders.h"
#include "Content/SmallDialogTemplates.h"

namespace Content::Launch {

// Every dialog family adds its templates here; the template service files them by class name.
void AddDialogTemplates(std::vector<Varnhold::Manager::TemplateHandle>& inputDialog) {
  for (const auto& dialog : SmallDialogTemplates()) inputDialog.push_back(dialog);
}

}  // namespace Content::Launch
