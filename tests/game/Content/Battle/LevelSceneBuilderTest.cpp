// The campaign battle screen as the game builds it, after a full start-up on a real offscreen
// screen at the reference size and on a wide phone: the booster bar open beside the ad-soldier
// offer, the reinforcement call in its place once the statue is weak, the enemy's warning, the
// reinforcement choice and the booster shop over the paused battle, each wholly on screen and
// shot for review.
#include "Content/Battle/LevelSceneBuilder.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Components/Health.h"
#include "Engine/Entities/Statue.h"
#include "Varnhold/Dialog/Battle/DialogBuyReinforcements.h"
#include "Varnhold/Manager/PlayerData/BoosterStoreManager.h"
#include "Varnhold/UI/Battle/AdSoldiers.h"
#include "Varnhold/UI/Battle/BoosterContainer.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "Varnhold/UI/Battle/ReforcementButton.h"
#include "Varnhold/UI/Menu/ShopBooster.h"
#include "game/Content/StartedScreenFixture.h"
#include "stage/core/SceneManager.h"

namespace Content::Battle {
namespace {

using Engine::Strategy::BoosterType;
using Varnhold::Manager::ServiceLocator;
using Varnhold::UI::LevelScene;

class LevelSceneBuilderTest : public Testing::StartedScreenTest, public ::testing::WithParamInterface<Testing::ScreenSize> {
 protected:
  // Level 9: eight boosters on the bar and reinforcements in its plan; the banner tapped away.
  LevelScene& OpenBattle() {
    Start(GetParam().width, GetParam().height);
    Levels().SetIsPlayingTutorial(false);
    Levels().Setlevel(9);
    Store().SetIsHadRating(true);
    auto& stock = ServiceLocator::Resolve<Varnhold::Manager::BoosterStoreManager>();
    stock.AddBooster(BoosterType::MinerHarder);
    stock.AddBooster(BoosterType::SwordRage);
    LevelScene& scene = OpenRunningBattle();
    Frames(2);  // the battle's first running frames
    return scene;
  }
  template <typename T>
  static T* Find() {
    return stage::SceneManager::Main().FindFirstObjectOfType<T>();
  }
  void ExpectWidgetOnScreen(const stage::Object& widget) const {
    SCOPED_TRACE(widget.Name());
    ExpectInside(widget.GetComponent<stage::RectTransform>()->ScreenRect());
  }
  void Shoot(const std::string& name) { ShootSized("battle_screen_" + name); }
};

TEST_P(LevelSceneBuilderTest, TheOffersAndTheOpenBoosterBarStandOnScreen) {
  LevelScene& scene = OpenBattle();
  auto* bar = Find<Varnhold::UI::BoosterContainer>();
  ASSERT_NE(bar, nullptr);
  bar->OnBoosterContainerClicked();
  Frames(12);
  ASSERT_TRUE(bar->IsOpen());
  ExpectWidgetOnScreen(bar->Container->GetObject());
  ASSERT_TRUE(scene.adSoldiersButton);
  EXPECT_TRUE(scene.adSoldiersButton->GetObject().ActiveSelf());
  ExpectWidgetOnScreen(scene.adSoldiersButton->GetObject());
  Shoot("booster_bar_and_ad_soldiers");

  auto* statue = scene.GetLevelView()->AllyStatue->GetObject().GetComponent<Engine::Components::Health>();
  statue->TakeDamage(statue->GetMaxHealth() * 0.6F);
  ASSERT_TRUE(scene.reforcementButton->IsShowing());
  EXPECT_FALSE(scene.adSoldiersButton->GetObject().ActiveSelf());
  ExpectWidgetOnScreen(*scene.reforcementButton->button);
  scene.ShowDialogReinforcements();
  Frames(6);
  Shoot("reinforcement_call_and_warning");

  scene.reforcementButton->OnReinforcementsClicked();
  Frames(10);
  auto* choice = Find<Varnhold::Dialog::DialogBuyReinforcements>();
  ASSERT_NE(choice, nullptr);
  EXPECT_TRUE(scene.Pause());
  ExpectOnScreen(*choice);
  Shoot("reinforcement_choice");
  choice->OnCloseButtonClicked();
  Frames(10);
  EXPECT_FALSE(scene.Pause());

  bar->OnButtonClicked(static_cast<int>(BoosterType::RainArrow));
  Frames(10);
  auto* shop = Find<Varnhold::UI::ShopBooster>();
  ASSERT_NE(shop, nullptr) << "none owned: the shop";
  EXPECT_TRUE(scene.Pause());
  EXPECT_EQ(shop->BoosterChoice(), BoosterType::RainArrow);
  Shoot("booster_shop");
  shop->OnBackButtonClicked();
  Frames(10);
  EXPECT_FALSE(scene.Pause());
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelSceneBuilderTest, Testing::kScreenSizes, Testing::ScreenSizeName);

}  // namespace
}  // namespace Content::Battle
