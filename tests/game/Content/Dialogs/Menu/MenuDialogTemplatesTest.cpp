// The menu dialog templates on a real offscreen screen, at the reference size and on a wide
// phone: every field wired, the windows inside the screen, taps reaching the switches and the
// language buttons, and the texts following a switch of language.
#include "Content/Dialogs/Menu/MenuDialogTemplates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Varnhold/Dialog/Menu/DialogLangue.h"
#include "Varnhold/Dialog/Menu/DialogShop.h"
#include "Varnhold/Dialog/Menu/DialogSettings.h"
#include "Varnhold/Dialog/Menu/DialogWatchMore.h"
#include "Varnhold/Dialog/Menu/DialogWatchMoreCoins.h"
#include "Varnhold/Manager/Audio/DefaultAudioManager.h"
#include "Varnhold/Manager/Config/ConfigDefaults.h"
#include "Varnhold/Manager/Config/NullConfigManager.h"
#include "Varnhold/Manager/PlayerData/DefaultBoosterStoreManager.h"
#include "Varnhold/Manager/PlayerData/DefaultLevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/FreeDataManager.h"
#include "Varnhold/Manager/PlayerData/DefaultStoreManager.h"
#include "Varnhold/Manager/Storage/DefaultDataManager.h"
#include "Varnhold/Manager/Storage/LocalSecondDataStorage.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "game/Content/DialogScreenFixture.h"
#include "stage/core/Application.h"
#include "stage/locale/Localization.h"
#include "stage/prefs/PreferenceStore.h"

namespace Content::Dialogs {
namespace {

using Varnhold::Dialog::DialogLangue;
using Varnhold::Dialog::DialogSettings;
using Varnhold::Dialog::DialogWatchMore;
using Varnhold::Dialog::DialogWatchMoreCoins;
using Varnhold::Manager::ServiceLocator;

struct ScreenSize {
  int width;
  int height;
};

class MenuDialogTemplatesTest : public Testing::DialogScreenTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    Varnhold::Manager::PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory());
    stage::Localization::Main().SetLocale("en");
    stage::Application::SetVersionName("1.4.0");
    auto config = std::make_unique<Varnhold::Manager::NullConfigManager>();
    Varnhold::Manager::ConfigDefaults::Register(*config);
    config_ = config.get();
    config_owned_ = std::move(config);
    Start(GetParam().width, GetParam().height, [] {
      RegisterMenuDialogTemplates();
      return MenuDialogTemplates();
    });
  }
  void TearDown() override {
    DialogScreenTest::TearDown();
    stage::Localization::Main().SetLocale("en");
    stage::Application::Reset();
    Varnhold::Manager::PlayerPrefs::Use(nullptr);
  }
  void RegisterServices() override {
    ServiceLocator::Register<Varnhold::Manager::DefaultAudioManager>(
        std::make_unique<Varnhold::Manager::DefaultAudioManager>(data_));
    auto boosters = std::make_unique<Varnhold::Manager::DefaultBoosterStoreManager>(data_);
    ASSERT_TRUE(boosters->Initialize().Result());
    ServiceLocator::Register<Varnhold::Manager::DefaultBoosterStoreManager>(std::move(boosters));
    auto store = std::make_unique<Varnhold::Manager::DefaultStoreManager>(data_, *config_);
    ASSERT_TRUE(store->Initialize().Result());
    ServiceLocator::Register<Varnhold::Manager::DefaultStoreManager>(std::move(store));
    auto levels = std::make_unique<Varnhold::Manager::DefaultLevelStoreManager>(data_, *config_);
    ASSERT_TRUE(levels->Initialize().Result());
    levels->Setlevel(5);
    ServiceLocator::Register<Varnhold::Manager::DefaultLevelStoreManager>(std::move(levels));
    auto free = std::make_unique<Varnhold::Manager::FreeDataManager>(data_);
    ASSERT_TRUE(free->Initialize().Result());
    ServiceLocator::Register<Varnhold::Manager::FreeDataManager>(std::move(free));
    ServiceLocator::Register<Varnhold::Manager::NullConfigManager>(std::move(config_owned_));
  }
  void Shoot(const std::string& name) { ShootSized("menu_dialog_" + name); }
  void ExpectOnScreen(const stage::Component& dialog) const {
    DialogScreenTest::ExpectOnScreen(dialog);
    EXPECT_GT(WindowOf(dialog).h, static_cast<float>(GetParam().height) * 0.45F) << "large enough to read";
  }

  std::unique_ptr<Varnhold::Manager::NullConfigManager> config_owned_;
  Varnhold::Manager::NullConfigManager* config_ = nullptr;
  Varnhold::Manager::DefaultDataManager data_{std::make_unique<Varnhold::Manager::LocalSecondDataStorage>()};
};

TEST_P(MenuDialogTemplatesTest, TheSettingsDialogIsWiredAndItsSwitchesAnswerTaps) {
  DialogSettings& settings = Open<DialogSettings>();
  EXPECT_TRUE(settings.canvasGroup && settings.m_MusicImage && settings.m_SoundImage && settings.m_Version &&
              settings.boosterTipsToggle && settings.boosterTipsTick && settings.boosterTipsPopup &&
              settings.musicButton && settings.soundButton && settings.languageButton && settings.boosterTipsButton &&
              settings.boosterTipsCloseButton && settings.buttonClose);
  ExpectOnScreen(settings);
  Shoot("settings");
  auto& audio = ServiceLocator::Resolve<Varnhold::Manager::AudioManager>();
  const bool music = audio.MusicEnabled();
  Tap(CentreOf(*settings.musicButton));
  EXPECT_NE(audio.MusicEnabled(), music);
  Tap(CentreOf(*settings.boosterTipsToggle));
  EXPECT_EQ(settings.boosterTipsTick->ActiveSelf(), settings.boosterTipsToggle->IsOn());
  Shoot("settings_switched");
  Tap(CentreOf(*settings.boosterTipsButton));
  EXPECT_TRUE(settings.boosterTipsPopup->ActiveSelf());
  Shoot("settings_help");
  Tap(CentreOf(*settings.boosterTipsCloseButton));
  stage::Localization::Main().SetLocale("zh");
  Frame();
  EXPECT_EQ(settings.languageButton->GetObject().GetComponentInChildren<stage::Text>()->GetText(), "语言");
  Shoot("settings_zh");
  EXPECT_FALSE(log_.Sink().Contains("Could not load texture"));
}

TEST_P(MenuDialogTemplatesTest, TheLanguagePickerSwitchesEveryTextByATap) {
  DialogLangue& picker = Open<DialogLangue>();
  picker.Init([] {});
  Frame();
  for (std::size_t index = 0; index < DialogLangue::kLanguageCount; ++index) {
    ASSERT_TRUE(picker.languageButtons[index] && picker.highLights[index]) << index;
  }
  ExpectOnScreen(picker);
  Shoot("language_en");
  Tap(CentreOf(*picker.languageButtons[7]));
  EXPECT_EQ(stage::Localization::Main().Locale(), "ja");
  EXPECT_EQ(picker.langue->GetText(), "言語");
  Shoot("language_ja");
  Tap(CentreOf(*picker.languageButtons[2]));
  EXPECT_EQ(picker.langue->GetText(), "Язык");
  Shoot("language_ru");
}

TEST_P(MenuDialogTemplatesTest, TheWatchMorePromptsShowTheirOffer) {
  DialogWatchMoreCoins* coins = DialogWatchMoreCoins::Create();
  ASSERT_NE(coins, nullptr);
  coins->Initialize(2000);
  coins->Show(*canvas_);
  Frames(6);
  EXPECT_TRUE(coins->description && coins->amountText && coins->buttonOK && coins->buttonClose);
  ExpectOnScreen(*coins);
  Shoot("watch_more_coins");
  coins->HideImmediately();
  stage::Localization::Main().SetLocale("zh");
  DialogWatchMore& gems = Open<DialogWatchMore>();
  ExpectOnScreen(gems);
  Shoot("watch_more_gems_zh");
}

TEST_P(MenuDialogTemplatesTest, TheShopShowsBothSectionsAndItsTilesAnswerTaps) {
  auto& wallet = ServiceLocator::Resolve<Varnhold::Manager::StoreManager>();
  wallet.SetGems(150);
  Varnhold::Dialog::DialogShop& shop = Open<Varnhold::Dialog::DialogShop>();
  Frame();
  EXPECT_TRUE(shop.gemBar && shop.scrollRect && shop.content && shop.gemsTarget && shop.coinsTarget && shop.gems &&
              shop.coins && shop.buttonClose);
  for (const auto& tile : shop.coins->Coins) ASSERT_TRUE(tile);
  ASSERT_TRUE(shop.gems->freeGems);
  ExpectOnScreen(shop);
  EXPECT_EQ(shop.gemBar->Gems(), 150);
  Shoot("shop_gems");
  shop.JumpToCoins();
  Frame();
  Shoot("shop_coins");
  Tap(CentreOf(*shop.coins->Coins[1]->buyButton));
  EXPECT_EQ(wallet.Gems(), 140) << "the first pack's buy button takes the tap";
  Frames(30);
  Shoot("shop_bought");
  stage::Localization::Main().SetLocale("ko");
  Frame();
  Shoot("shop_coins_ko");
  EXPECT_FALSE(log_.Sink().Contains("Could not load texture"));
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuDialogTemplatesTest,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{2340, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace Content::Dialogs
