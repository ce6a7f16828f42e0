/*
 * Builds the shared world of the battle dialog tests on top of the shop's. SetUp adds the gift
 * track and the bonus service to the service locator and keeps plain pointers to them, and
 * AddTemplates adds the dialog templates. The helpers then work on the message box and the journal
 * of logged lines.
 */
#include "BattleDialogsWorld.h"

#include <algorithm>
#include <memory>

#include "Content/Dialogs/Battle/BattleDialogTemplates.h"
#include "Content/Dialogs/Battle/InBattleDialogTemplates.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/core/SceneManager.h"

namespace Varnhold::Dialog::Testing {

using Manager::ServiceLocator;

void BattleDialogsTest::SetUp() {
  ShopTest::SetUp();
  auto track = std::make_unique<Manager::VipDataManager>(data_);
  ASSERT_TRUE(track->Initialize().Result());
  track_ = track.get();
  ServiceLocator::Register<Manager::VipDataManager>(std::move(track));
  auto bonuses = std::make_unique<Manager::BonusManager>(data_);
  ASSERT_TRUE(bonuses->Initialize().Result());
  bonuses_ = bonuses.get();
  ServiceLocator::Register<Manager::BonusManager>(std::move(bonuses));
  // Drops the lines written during setup, so Logged answers only for what the test itself causes.
  journal_.clear();
}

void BattleDialogsTest::AddTemplates(std::vector<stage::Handle<const stage::Object>>& templates) {
  ShopTest::AddTemplates(templates);
  Content::Dialogs::RegisterBattleDialogTemplates();
  for (const auto& dialog : Content::Dialogs::BattleDialogTemplates()) templates.push_back(dialog);
  Content::Dialogs::RegisterInBattleDialogTemplates();
  for (const auto& dialog : Content::Dialogs::InBattleDialogTemplates()) templates.push_back(dialog);
}

DialogNotEnough* BattleDialogsTest::Message() { return stage::SceneManager::Main().FindFirstObjectOfType<DialogNotEnough>(); }

void BattleDialogsTest::CloseMessage() {
  DialogNotEnough* message = Message();
  // A failed ASSERT returns from this helper only; the calling test carries on.
  ASSERT_NE(message, nullptr);
  message->OnOkButtonClicked();
  Frames(8);
}

bool BattleDialogsTest::Logged(const std::string& part) const {
  // Matches part of a line, so a short word such as "home" also hits longer lines containing it.
  return std::any_of(journal_.begin(), journal_.end(),
                     [&part](const std::string& line) { return line.find(part) != std::string::npos; });
}

}  // namespace Varnhold::Dialog::Testing
