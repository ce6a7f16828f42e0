/*
 * Sets up the booster bar with a real stock and callbacks that write to the journal, so tests can
 * compare what was spent with what was asked for.
 */
#include "BoosterBarWorld.h"

#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/core/Object.h"

namespace Varnhold::UI::Testing {

using Manager::ServiceLocator;

void BoosterBarTest::SetUp() {
  SmallDialogsTest::SetUp();
  auto stock = std::make_unique<Manager::DefaultBoosterStoreManager>(data_);
  ASSERT_TRUE(stock->Initialize().Result());
  stock_ = stock.get();
  ServiceLocator::Register<Manager::DefaultBoosterStoreManager>(std::move(stock));
  // Adds the types numbered below Training, so a test that taps Training must add it first.
  for (int type = 0; type < static_cast<int>(BoosterType::Training); ++type) table_.insert(static_cast<BoosterType>(type));

  Content::Battle::BoosterBar built =
      Content::Battle::BuildBoosterBar(canvas_->GetObject(), {{84.0F, 84.0F}, {80.0F, 0.0F}, {0.0F, 0.5F}});
  bar_ = &built.bar;
  recommend_ = &built.recommend;
  bar_->SetBattle({[this](BoosterType type) { return table_.count(type) > 0; }, [this] { return &ally_; }});
  bar_->SetOnShopCallback([this](BoosterType type) { journal_.push_back("shop " + Name(type)); });
  bar_->SetOnBoosterClicked([this](BoosterType type) { journal_.push_back("apply " + Name(type)); });
  Frame();
  // Drops the lines written during set-up, so a test sees only its own.
  journal_.clear();
}

// The stock is changed directly, so the bar is told to refresh its texts.
void BoosterBarTest::Own(BoosterType type, int count) {
  for (int i = 0; i < count; ++i) stock_->AddBooster(type);
  bar_->UpdateBoosterValue();
}

}  // namespace Varnhold::UI::Testing
