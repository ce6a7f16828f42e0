/*
 * Extends the small dialogs' fixture with the menu dialogs' needs.
 */
#include "MenuDialogsWorld.h"

#include <memory>

#include "Content/Dialogs/Menu/MenuDialogTemplates.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "game/Varnhold/Manager/Startup/RegisterStarted.h"
#include "stage/locale/Localization.h"

namespace Varnhold::Dialog::Testing {

void MenuDialogsTest::SetUp() {
  // The locale is set before the base set-up, so whatever that builds already reads English.
  stage::Localization::Main().SetLocale("en");
  SmallDialogsTest::SetUp();
  boosters_ = &Manager::Testing::RegisterStarted<Manager::DefaultBoosterStoreManager>(data_);
}

void MenuDialogsTest::TearDown() {
  SmallDialogsTest::TearDown();
  // A test may have switched the shared locale, so it is put back even after the base has cleaned
  // up.
  stage::Localization::Main().SetLocale("en");
}

void MenuDialogsTest::AddTemplates(std::vector<stage::Handle<const stage::Object>>& templates) {
  Content::Dialogs::RegisterMenuDialogTemplates();
  for (const auto& dialog : Content::Dialogs::MenuDialogTemplates()) templates.push_back(dialog);
}

}  // namespace Varnhold::Dialog::Testing
