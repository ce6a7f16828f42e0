/*
 * Runs a real booster bar, booster shop and level scene together, joined by one BattleBoosters
 * component. Each test calls Open first, which builds the pieces, links them and runs frames until
 * the scene has its level view. The test then taps the bar or raises a scene event and reads the
 * result on the other parts: the stock, the control manager, the pause, the shop and the banner.
 * The stock is shared by them all, so a change made to it in a test has to show up in the bar's
 * text.
 */
#include "Varnhold/UI/Battle/BattleBoosters.h"

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "Content/Battle/BoosterBarTemplate.h"
#include "Content/LaunchArt.h"
#include "Content/Menu/BoosterPanel.h"
#include "Engine/Strategy/IDBooster.h"
#include "Varnhold/Manager/Audio/DefaultAudioManager.h"
#include "Varnhold/Manager/Battle/IControlManager.h"
#include "Varnhold/Manager/PlayerData/DefaultBoosterStoreManager.h"
#include "Varnhold/UI/Battle/GameplayBanner.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Menu/ShopBooster.h"

namespace Varnhold::UI::Testing {
namespace {

using Engine::Strategy::BoosterType;
using Engine::Strategy::IDBooster;

class BattleBoostersTest : public BattleTest {
 protected:
  // A battle scene on level 0 with the bar and the tips joined to it, past its late set-up.
  void Open() {
    // The raw pointer is taken before the move, because the service locator owns the manager
    // afterwards.
    auto stock = std::make_unique<Manager::DefaultBoosterStoreManager>(*data_);
    stock_ = stock.get();
    Manager::ServiceLocator::Register(std::move(stock));
    Manager::ServiceLocator::Register(std::make_unique<Manager::DefaultAudioManager>(*data_));
    // One MinerHarder is in stock before the bar exists, so its button shows "1" and a single tap
    // brings the stock to 0.
    stock_->AddBooster(BoosterType::MinerHarder);
    UseUnits({EntityType::Miner, EntityType::Sword});
    stage::Object& hud = stage::Object::Create("HudCanvas");
    const Content::Battle::BoosterBar built = Content::Battle::BuildBoosterBar(hud, Content::Battle::kBoosterBarPlace);
    bar_ = &built.bar;
    stage::Object& shopScreen = stage::Object::Create("BoosterShop");
    Content::Art::MakeCanvas(shopScreen, 0);
    shop_ = &Content::Menu::BuildBattleBoosterPanel(shopScreen);
    shopScreen.SetActive(false);
    stage::Object& dialogs = DialogCanvas();
    scene_ = &stage::Object::Create("LevelScene").AddComponent<LevelScene>();
    scene_->canvasDialog = &dialogs;
    // All references are filled in before the frames below run, so the component's first frame
    // already finds the scene, bar and shop.
    auto& boosters = scene_->GetObject().AddComponent<BattleBoosters>();
    boosters.levelScene = scene_;
    boosters.boosterContainer = bar_;
    boosters.recommendBooster = &built.recommend;
    boosters.shopBooster = shop_;
    banner_ = &scene_->GetObject().AddChild("GameplayBanner").AddComponent<GameplayBanner>();
    scene_->gameplayBanner = banner_;
    Frames(12);
    // This fills the view pointer inherited from BattleTest, which World() dereferences. It can
    // only be read after the frames above.
    view_ = scene_->GetLevelView();
  }

  Manager::DefaultBoosterStoreManager* stock_ = nullptr;
  BoosterContainer* bar_ = nullptr;
  ShopBooster* shop_ = nullptr;
  LevelScene* scene_ = nullptr;
  GameplayBanner* banner_ = nullptr;
};

TEST_F(BattleBoostersTest, TheBarOffersTheLevelsBoostersAndSpendsThemOnTheBattle) {
  Open();
  ASSERT_NE(view_, nullptr);
  EXPECT_FLOAT_EQ(bar_->ContainerLength(), 123.0F) << "no booster is offered before level 1";
  EXPECT_EQ(bar_->ButtonOf(BoosterType::MinerHarder)->boosterText->GetText(), "1");

  bar_->OnButtonClicked(static_cast<int>(BoosterType::MinerHarder));
  EXPECT_EQ(stock_->GetBoosterValue(BoosterType::MinerHarder), 0);
  EXPECT_TRUE(World().ControlManager()->IsBoosterEnable(EntityType::Miner, IDBooster::SpeedDig));

  // The event carries the part already used, while the fill shows the part left: 1 - 0.25 = 0.75.
  scene_->EventBoosterProcess.Raise(BoosterType::MinerHarder, 0.25F);
  EXPECT_FLOAT_EQ(bar_->ButtonOf(BoosterType::MinerHarder)->process->FillAmount(), 0.75F);
}

TEST_F(BattleBoostersTest, ABoosterNoneIsOwnedOfOpensTheShopOverThePausedBattleAndTheBarFollowsIt) {
  Open();
  ASSERT_FALSE(scene_->Pause());
  bar_->OnButtonClicked(static_cast<int>(BoosterType::SwordRage));
  // Ten frames of 0.05 s give the shop half a second to reach full opacity.
  Frames(10, 0.05);
  EXPECT_TRUE(scene_->Pause());
  EXPECT_TRUE(shop_->GetObject().ActiveSelf());
  EXPECT_FLOAT_EQ(shop_->canvasGroup->Alpha(), 1.0F);
  EXPECT_EQ(shop_->BoosterChoice(), BoosterType::SwordRage);
  EXPECT_FALSE(banner_->Enabled()) << "the gameplay banner is off while the shop is open";

  // The stock grows from 0 to 2 behind the open shop, and the bar has to show "2" once the shop is
  // closed.
  stock_->AddBooster(BoosterType::SwordRage);
  stock_->AddBooster(BoosterType::SwordRage);
  shop_->OnBackButtonClicked();
  Frames(10, 0.05);
  EXPECT_FALSE(shop_->GetObject().ActiveSelf());
  EXPECT_FALSE(scene_->Pause());
  EXPECT_TRUE(banner_->Enabled());
  EXPECT_EQ(bar_->ButtonOf(BoosterType::SwordRage)->boosterText->GetText(), "2");
}

}  // namespace
}  // namespace Varnhold::UI::Testing
