#include "MenuDialogsWorld.h"

#include <memory>

#include "Content/Dialogs/Menu/MenuDialogTemplates.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/locale/Localization.h"

namespace Varnhold::Dialog::Testing {

void MenuDialogsTest::SetUp() {
  stage::Localization::Main().SetLocale("en");
  SmallDialogsTest::SetUp();
  auto boosters = std::make_unique<Manager::DefaultBoosterStoreManager>(data_);
  ASSERT_TRUE(boosters->Initialize().Result());
  boosters_ = boosters.get();
  Manager::ServiceLocator::Register<Manager::DefaultBoosterStoreManager>(std::move(boosters));
}

void MenuDialogsTest::TearDown() {
  SmallDialogsTest::TearDown();
  stage::Localization::Main().SetLocale("en");
}

void MenuDialogsTest::AddTemplates(std::vector<stage::Handle<const stage::Object>>& templates) {
  Content::Dialogs::RegisterMenuDialogTemplates();
  for (const auto& dialog : Content::Dialogs::MenuDialogTemplates()) templates.push_back(dialog);
}

}  // namespace Varnhold::Dialog::Testing
