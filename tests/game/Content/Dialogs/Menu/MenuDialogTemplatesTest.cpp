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
#include "Varnhold/Manager/PlayerData/DefaultBoosterStoreManager.h"
#include "Varnhold/Manager/PlayerData/DefaultLevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/FreeDataManager.h"
#include "Varnhold/Manager/PlayerData/DefaultStoreManager.h"
#include "game/Content/DialogScreenFixture.h"
#include "stage/core/Application.h"
#include "stage/locale/Localization.h"

namespace Content::Dialogs {
namespace {

using Varnhold::Dialog::DialogLangue;
using Varnhold::Dialog::DialogSettings;
using Varnhold::Dialog::DialogWatchMore;
using Varnhold::Dialog::DialogWatchMoreCoins;
using Varnhold::Manager::ServiceLocator;

// The fixture gives the menu dialogs their audio, wallet, level and free-offer services, and a
// version name. The tests then drive the dialogs by taps and read the results from the services as
// well as from the widgets.
class MenuDialogTemplatesTest : public Testing::SizedDialogScreenTest {
 protected:
  void SetUp() override {
    // The version name is static application state. It is set before the screen starts, and
    // TearDown resets it so that it does not carry over into other tests.
    stage::Application::SetVersionName("1.4.0");
    StartSized([] {
      RegisterMenuDialogTemplates();
      return MenuDialogTemplates();
    });
  }
  void TearDown() override {
    SizedDialogScreenTest::TearDown();
    stage::Application::Reset();
  }
  void RegisterServices() override {
    ServiceLocator::Register<Varnhold::Manager::DefaultAudioManager>(
        std::make_unique<Varnhold::Manager::DefaultAudioManager>(data_));
    RegisterStarted<Varnhold::Manager::DefaultBoosterStoreManager>(data_);
    RegisterStarted<Varnhold::Manager::DefaultStoreManager>(data_, *config_);
    RegisterStarted<Varnhold::Manager::DefaultLevelStoreManager>(data_, *config_).Setlevel(5);
    RegisterStarted<Varnhold::Manager::FreeDataManager>(data_);
    RegisterConfig();
  }
  void Shoot(const std::string& name) { ShootSized("menu_dialog_" + name); }
  // This hides the base check of the same name: calls in this fixture go to ExpectReadable with
  // 0.45, where the battle result fixture passes 0.2.
  void ExpectOnScreen(const stage::Component& dialog) const { ExpectReadable(dialog, 0.45F); }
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
  // The state is remembered before the tap, so the check asks for a flip and holds whether music
  // starts on or off.
  const bool music = audio.MusicEnabled();
  Tap(CentreOf(*settings.musicButton));
  EXPECT_NE(audio.MusicEnabled(), music);
  Tap(CentreOf(*settings.boosterTipsToggle));
  // The tick is compared with the toggle and not with a fixed value, so the two must agree
  // whichever way the tap switched it.
  EXPECT_EQ(settings.boosterTipsTick->ActiveSelf(), settings.boosterTipsToggle->IsOn());
  Shoot("settings_switched");
  Tap(CentreOf(*settings.boosterTipsButton));
  EXPECT_TRUE(settings.boosterTipsPopup->ActiveSelf());
  Shoot("settings_help");
  Tap(CentreOf(*settings.boosterTipsCloseButton));
  // The language changes while the dialog is open, and one frame is run before the label is read;
  // nothing is reopened.
  stage::Localization::Main().SetLocale("zh");
  Frame();
  // The dialog has no field for this label, so it is found as the text component under the
  // language button.
  EXPECT_EQ(settings.languageButton->GetObject().GetComponentInChildren<stage::Text>()->GetText(), "语言");
  Shoot("settings_zh");
  EXPECT_FALSE(log_.Sink().Contains("Could not load texture"));
}

TEST_P(MenuDialogTemplatesTest, TheLanguagePickerSwitchesEveryTextByATap) {
  DialogLangue& picker = Open<DialogLangue>();
  // The picker is given a callback that does nothing; the effect of a tap is read from
  // Localization and from the picker's own title.
  picker.Init([] {});
  Frame();
  for (std::size_t index = 0; index < DialogLangue::kLanguageCount; ++index) {
    ASSERT_TRUE(picker.languageButtons[index] && picker.highLights[index]) << index;
  }
  ExpectOnScreen(picker);
  Shoot("language_en");
  // The button order is part of what is checked: index 7 selects Japanese and index 2 Russian.
  // Reordering the buttons means changing these indexes.
  Tap(CentreOf(*picker.languageButtons[7]));
  EXPECT_EQ(stage::Localization::Main().Locale(), "ja");
  EXPECT_EQ(picker.langue->GetText(), "言語");
  Shoot("language_ja");
  Tap(CentreOf(*picker.languageButtons[2]));
  EXPECT_EQ(picker.langue->GetText(), "Язык");
  Shoot("language_ru");
}

TEST_P(MenuDialogTemplatesTest, TheWatchMorePromptsShowTheirOffer) {
  // This prompt is built step by step instead of through Open, because its amount of 2000 has to
  // be set before Show. Create may return null, so the pointer is asserted first.
  DialogWatchMoreCoins* coins = DialogWatchMoreCoins::Create();
  ASSERT_NE(coins, nullptr);
  coins->Initialize(2000);
  coins->Show(*canvas_);
  Frames(6);
  EXPECT_TRUE(coins->description && coins->amountText && coins->buttonOK && coins->buttonClose);
  ExpectOnScreen(*coins);
  Shoot("watch_more_coins");
  // The coin prompt is hidden before the gem prompt opens, which keeps it out of the next check
  // and picture.
  coins->HideImmediately();
  stage::Localization::Main().SetLocale("zh");
  DialogWatchMore& gems = Open<DialogWatchMore>();
  ExpectOnScreen(gems);
  Shoot("watch_more_gems_zh");
}

TEST_P(MenuDialogTemplatesTest, TheShopShowsBothSectionsAndItsTilesAnswerTaps) {
  auto& wallet = ServiceLocator::Resolve<Varnhold::Manager::StoreManager>();
  // The balance is set before the shop opens; the gem bar must show this 150, and the purchase
  // below is measured from it.
  wallet.SetGems(150);
  Varnhold::Dialog::DialogShop& shop = Open<Varnhold::Dialog::DialogShop>();
  Frame();
  EXPECT_TRUE(shop.gemBar && shop.scrollRect && shop.content && shop.gemsTarget && shop.coinsTarget && shop.gems &&
              shop.coins && shop.buttonClose);
  // The tiles are asserted here because Coins[1] is dereferenced for the purchase further down.
  for (const auto& tile : shop.coins->Coins) ASSERT_TRUE(tile);
  ASSERT_TRUE(shop.gems->freeGems);
  ExpectOnScreen(shop);
  EXPECT_EQ(shop.gemBar->Gems(), 150);
  Shoot("shop_gems");
  // The jump and the frame come before the tap, so that CentreOf finds the buy button where it
  // stands after scrolling.
  shop.JumpToCoins();
  Frame();
  Shoot("shop_coins");
  Tap(CentreOf(*shop.coins->Coins[1]->buyButton));
  // The pack at index 1 costs 10 gems: 150 - 10 = 140.
  EXPECT_EQ(wallet.Gems(), 140) << "the first pack's buy button takes the tap";
  Frames(30);
  Shoot("shop_bought");
  // The shop stays open while the language changes, so the Korean picture shows its texts
  // translated in place.
  stage::Localization::Main().SetLocale("ko");
  Frame();
  Shoot("shop_coins_ko");
  EXPECT_FALSE(log_.Sink().Contains("Could not load texture"));
}

// Each menu test runs once per entry of kScreenSizes, so taps are aimed with CentreOf and not with
// fixed coordinates.
INSTANTIATE_TEST_SUITE_P(Screens, MenuDialogTemplatesTest, Testing::kScreenSizes, Testing::ScreenSizeName);

}  // namespace
}  // namespace Content::Dialogs
