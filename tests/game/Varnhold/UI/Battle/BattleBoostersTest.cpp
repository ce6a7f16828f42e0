#include "Varnhold/UI/Battle/BattleBoosters.h"

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "Content/Battle/BoosterBarTemplate.h"
#include "Engine/Strategy/IDBooster.h"
#include "Varnhold/Manager/Battle/IControlManager.h"
#include "Varnhold/Manager/PlayerData/DefaultBoosterStoreManager.h"
#include "Varnhold/UI/Battle/LevelScene.h"

namespace Varnhold::UI::Testing {
namespace {

using Engine::Strategy::BoosterType;
using Engine::Strategy::IDBooster;

class BattleBoostersTest : public BattleTest {
 protected:
  // A battle scene on level 0 with the bar and the tips joined to it, past its late set-up.
  void Open() {
    auto stock = std::make_unique<Manager::DefaultBoosterStoreManager>(*data_);
    stock_ = stock.get();
    Manager::ServiceLocator::Register(std::move(stock));
    stock_->AddBooster(BoosterType::MinerHarder);
    UseUnits({EntityType::Miner, EntityType::Sword});
    stage::Object& hud = stage::Object::Create("HudCanvas");
    const Content::Battle::BoosterBar built = Content::Battle::BuildBoosterBar(hud, Content::Battle::kBoosterBarPlace);
    bar_ = &built.bar;
    scene_ = &stage::Object::Create("LevelScene").AddComponent<LevelScene>();
    auto& boosters = scene_->GetObject().AddComponent<BattleBoosters>();
    boosters.levelScene = scene_;
    boosters.boosterContainer = bar_;
    boosters.recommendBooster = &built.recommend;
    Frames(12);
    view_ = scene_->GetLevelView();
  }

  Manager::DefaultBoosterStoreManager* stock_ = nullptr;
  BoosterContainer* bar_ = nullptr;
  LevelScene* scene_ = nullptr;
};

TEST_F(BattleBoostersTest, TheBarOffersTheLevelsBoostersAndSpendsThemOnTheBattle) {
  Open();
  ASSERT_NE(view_, nullptr);
  EXPECT_FLOAT_EQ(bar_->ContainerLength(), 123.0F) << "no booster is offered before level 1";
  EXPECT_EQ(bar_->ButtonOf(BoosterType::MinerHarder)->boosterText->GetText(), "1");

  bar_->OnButtonClicked(static_cast<int>(BoosterType::MinerHarder));
  EXPECT_EQ(stock_->GetBoosterValue(BoosterType::MinerHarder), 0);
  EXPECT_TRUE(World().ControlManager()->IsBoosterEnable(EntityType::Miner, IDBooster::SpeedDig));

  scene_->EventBoosterProcess.Raise(BoosterType::MinerHarder, 0.25F);
  EXPECT_FLOAT_EQ(bar_->ButtonOf(BoosterType::MinerHarder)->process->FillAmount(), 0.75F);
}

}  // namespace
}  // namespace Varnhold::UI::Testing
