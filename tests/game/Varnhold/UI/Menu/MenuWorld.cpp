#include "game/Varnhold/UI/Menu/MenuWorld.h"

#include <memory>

#include "Content/Dialogs/Battle/InBattleDialogTemplates.h"
#include "Content/Dialogs/Menu/MenuDialogTemplates.h"
#include "Content/LaunchArt.h"
#include "Content/Menu/BoosterPanel.h"
#include "Varnhold/Manager/Ads/NullAds.h"
#include "Varnhold/Manager/Config/NullConfigManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "game/Varnhold/Manager/Startup/RegisterStarted.h"
#include "stage/core/Object.h"
#include "stage/core/SceneManager.h"
#include "stage/core/Templates.h"
#include "stage/locale/Localization.h"

namespace Varnhold::UI::Testing {
namespace {

using Manager::ServiceLocator;

// The journal the stand-in templates write to; set by the running test.
Journal* standInJournal = nullptr;

constexpr const char* kNewTroopTemplate = "Prefabs/Dialogs/DialogNewTroop";

// One builder per name, since a template builder is a plain function with no room for captured
// data. The journal pointer is copied into the dialog when the template is built, so it must be
// set before the templates are loaded.
template <const char* Name>
void BuildStandIn(stage::Object& root) {
  auto& group = root.AddComponent<stage::CanvasGroup>();
  auto& dialog = root.AddComponent<StandInDialog>();
  dialog.canvasGroup = &group;
  dialog.name = Name;
  dialog.journal = standInJournal;
}

// Named arrays because a string literal cannot be a template argument; an array with static
// storage can.
constexpr char kShop[] = "DialogShop";
constexpr char kSubscription[] = "DialogSubscriptionGift";
constexpr char kHourly[] = "DialogHourlyReward";

const std::vector<std::pair<std::string, stage::TemplateBuilder>>& StandIns() {
  static const std::vector<std::pair<std::string, stage::TemplateBuilder>> standIns{
      {"Test/Menu/DialogShop", &BuildStandIn<kShop>},
      {"Test/Menu/DialogSubscriptionGift", &BuildStandIn<kSubscription>},
      {"Test/Menu/DialogHourlyReward", &BuildStandIn<kHourly>}};
  return standIns;
}

}  // namespace

void StandInDialog::Show(stage::Canvas& canvas) {
  // Written before the base class shows the dialog, so this line comes ahead of whatever showing
  // it writes.
  journal->push_back("show " + name);
  DialogBase::Show(canvas);
}

void MenuTest::AddTemplates(std::vector<stage::Handle<const stage::Object>>& templates) {
  // The stand-ins first: the template service keeps the first template of a name, and the real
  // shop dialog is among the menu dialogs.
  for (const auto& [path, builder] : StandIns()) {
    stage::Templates::Register(path, builder);
    templates.emplace_back(stage::Templates::Load(path));
  }
  Content::Dialogs::RegisterMenuDialogTemplates();
  for (const auto& dialog : Content::Dialogs::MenuDialogTemplates()) templates.push_back(dialog);
  // The new-troop showcase is one of the battle family's dialogs.
  stage::Templates::Register(kNewTroopTemplate, &Content::Dialogs::BuildDialogNewTroop);
  templates.emplace_back(stage::Templates::Load(kNewTroopTemplate));
}

void MenuTest::TearDown() {
  // The base world goes first, while the templates are still registered; only then are their names
  // taken out of the global registry.
  SmallDialogsTest::TearDown();
  for (const auto& [path, builder] : StandIns()) stage::Templates::Unregister(path);
  stage::Templates::Unregister(kNewTroopTemplate);
  stage::Localization::Main().SetLocale("en");
}

void MenuTest::SetUp() {
  standInJournal = &journal_;
  stage::Localization::Main().SetLocale("en");
  SmallDialogsTest::SetUp();
  auto config = std::make_unique<Manager::NullConfigManager>();
  Manager::ConfigDefaults::Register(*config);
  // The pointer is moved into the locator on the next line, but the level store and the ads still
  // need the manager, so a reference is taken first.
  auto& configRef = *config;
  ServiceLocator::Register<Manager::NullConfigManager>(std::move(config));
  levels_ = &Manager::Testing::RegisterStarted<Manager::DefaultLevelStoreManager>(data_, configRef);
  boosters_ = &Manager::Testing::RegisterStarted<Manager::DefaultBoosterStoreManager>(data_);
  upgrades_ = &Manager::Testing::RegisterStarted<Manager::DefaultUpgradeManager>(data_);
  ServiceLocator::Register<Manager::NullAds>(std::make_unique<Manager::NullAds>(configRef));
  // Drops what starting the services wrote, so a test begins with an empty journal.
  journal_.clear();
}

ShopBooster& MenuTest::BuildPanel() {
  stage::Object& screen = stage::Object::Create("MenuCanvas");
  Content::Art::MakeCanvas(screen, 0);
  ShopBooster& panel = Content::Menu::BuildBoosterPanel(screen);
  ShopBoosterCallback callbacks;
  // The returned callback keeps only the pointer to the name, which is enough because the names
  // passed in are literals that live for the whole program.
  const auto note = [this](const char* name) {
    return [this, name] { journal_.push_back(std::string("callback ") + name); };
  };
  callbacks.OnGoToPlay = note("OnGoToPlay");
  callbacks.OnGoToUpgrade = note("OnGoToUpgrade");
  callbacks.OnGoToHourlyGift = note("OnGoToHourlyGift");
  callbacks.OnGoToSubscriptionGift = note("OnGoToSubscriptionGift");
  callbacks.OnGoToShop = note("OnGoToShop");
  callbacks.OnNotEnoughGems = [this](std::function<void()> action) {
    journal_.push_back("callback OnNotEnoughGems");
    action();
  };
  callbacks.OnNotEnoughCoins = [this](std::function<void()> action) {
    journal_.push_back("callback OnNotEnoughCoins");
    action();
  };
  // The last argument is true for the menu's panel; the battle copy is set up with false.
  panel.Initialized(*canvas_, std::move(callbacks), true);
  Frame();
  // Lines written before this call are lost too, so a test that builds its panel late must not
  // expect them.
  journal_.clear();
  return panel;
}

StandInDialog* MenuTest::Shown(const std::string& name) {
  StandInDialog* found = nullptr;
  // The loop does not stop at a match: when several dialogs have the name, the last one in the
  // scene's order is returned.
  for (StandInDialog* dialog : stage::SceneManager::Main().FindObjectsOfType<StandInDialog>()) {
    if (dialog->name == name) found = dialog;
  }
  return found;
}

std::vector<std::string> MenuTest::Lines(const std::string& prefix) const {
  std::vector<std::string> lines;
  for (const std::string& line : journal_) {
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix and not for the text anywhere in the line.
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  }
  return lines;
}

}  // namespace Varnhold::UI::Testing
