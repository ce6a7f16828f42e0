// A small world for the general dialogs: a fresh engine on the virtual clock, the template
// service holding bare templates of the five dialogs, recording analytics and audio, a real
// wallet over an in-memory preference store, a canvas, and the links the game asks to open.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DialogRecorders.h"
#include "Varnhold/Manager/Config/ConfigDefaults.h"
#include "Varnhold/Manager/Storage/DefaultDataManager.h"
#include "Varnhold/Manager/PlayerData/DefaultStoreManager.h"
#include "Varnhold/Manager/Storage/LocalSecondDataStorage.h"
#include "Varnhold/Manager/Config/NullConfigManager.h"
#include "game/Varnhold/EngineFixture.h"
#include "stage/ui/Canvas.h"

namespace Varnhold::Dialog::Testing {

class SmallDialogsTest : public Varnhold::Testing::EngineTest {
 protected:
  static constexpr double kFrameSeconds = 0.05;

  void SetUp() override;
  void TearDown() override;

  // More dialog templates for the template service, added before it reads its list.
  virtual void AddTemplates(std::vector<stage::Handle<const stage::Object>>& /*templates*/) {}

  using Varnhold::Testing::EngineTest::Frames;
  // Frames of 0.05 s: a fade takes five of them.
  void Frames(int count) { EngineTest::Frames(count, kFrameSeconds); }
  [[nodiscard]] bool Rated() const { return store_->IsHadRating(); }

  stage::Canvas* canvas_ = nullptr;
  Manager::NullConfigManager config_;
  Manager::DefaultDataManager data_{std::make_unique<Manager::LocalSecondDataStorage>()};
  Manager::DefaultStoreManager* store_ = nullptr;
};

}  // namespace Varnhold::Dialog::Testing
